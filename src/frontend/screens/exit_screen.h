#pragma once

#include "framework/stage_game.h"

/// Before the player leaves, a friend asks for five stars.
class ExitScreen final : public StageGame {
public:
    enum Code { Back = 1, Quit = 2 };

    ExitScreen();

    void onKeyDown(engine::KeyCode key) override;
};
