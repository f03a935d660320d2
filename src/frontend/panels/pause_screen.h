#pragma once

#include <functional>

#include "engine/scene/node.h"

/// Covers a paused level or riddle. It only reports the player's choice; its owner takes it off.
class PauseScreen final : public engine::Node {
public:
    enum Code { Resume = 0, Leave = 1 };

    PauseScreen(float width, float height, std::function<void(int)> callback);

private:
    std::function<void()> reporting(Code code) const;

    std::function<void(int)> callback;
};
