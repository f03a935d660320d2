#pragma once

#include <string>

#include "framework/stage_game.h"

/// The title screen, with the settings and the credits. It also hands out the bonus coins that the host announces.
class Intro final : public StageGame {
public:
    enum Code { Exit = 1, Start = 2, SignIn = 3, SignOut = 4 };

    Intro();

    void onKeyDown(engine::KeyCode key) override;

    void showSetting();
    /// Closes the settings, if they are open, and saves.
    void hideSetting();
    void showCredit();
    void hideCredit();

private:
    void addTitle();
    void addSideButton(const std::string& picture, const std::string& caption, engine::Vec2 at, void (Intro::*open)());
    void popupReward();

    engine::Node* settingScreen = nullptr;
    engine::Node* creditScreen = nullptr;
    /// The bonus was paid; its sound follows.
    bool bonusShown = false;
};
