#pragma once

#include <string>

#include "support/game_test.h"

/// A tour that reaches screens by playing, at each of three window sizes. Write one as `TEST_P(Gallery, Name)`.
class Gallery : public GameTest, public testing::WithParamInterface<engine::Size> {
protected:
    Gallery() { player.options.window = GetParam(); }

    /// Checks that no text on the screen is too large for its box, its button or the window. Under `./check gallery
    /// DIR` it also writes DIR/WxH/NAME.png.
    void shoot(const std::string& name);
    /// Puts a picture that the game itself wrote among the others.
    static void keep(const std::filesystem::path& picture, const std::string& name);
};
