#pragma once

#include <vector>

#include "framework/stage_game.h"

/// The makers' logos, on a six-second timetable. It takes no input.
class SplashScreen final : public StageGame {
public:
    enum Code { Finished = 0 };

    SplashScreen();

private:
    /// Fades the node in on the centre line, while it slides by `slide`.
    void bringIn(engine::NodePtr node, float y, float slide);

    std::vector<engine::Node*> shown;
};
