#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"

/// The music and sound switches, signing in and out, and the privacy page. The switches act at once, but are saved by
/// its owner.
class SettingScreen final : public engine::Node {
public:
    enum Code { Close = 0, SignIn = 1, SignOut = 2 };

    SettingScreen(float width, float height, std::function<void(int)> callback);

private:
    void addSwitch(const std::string& caption, const engine::Rect& row, bool on, std::function<void(bool)> apply);

    std::function<void(int)> callback;
};
