#pragma once

#include <string>

#include "framework/stage_game.h"

/// A scene that fades a logo in, shows it for three seconds, fades it out and then reports (0, 0), once.
class Splash : public StageGame {
public:
    /// `soundName` is a file, not a key of the catalogue. It plays when the logo is in, unless it is empty.
    Splash(engine::NodePtr picture, std::string soundName);

    void update(float dt) override;

private:
    enum class State { FadingIn, Showing, FadingOut, Done };

    void enter(State next);

    std::string soundName;
    engine::Node* logo;
    State state = State::FadingIn;
    float elapsed = 0;
};
