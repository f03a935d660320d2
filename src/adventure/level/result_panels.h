#pragma once

#include <functional>

#include "engine/scene/node.h"

/// Celebrates a finished level with its coins and its score.
class LevelCompleted final : public engine::Node {
public:
    enum Code { Confirmed = 0 };

    LevelCompleted(float width, float height, int coins, int score, std::function<void(int)> callback);
};

/// Shown when the last life is gone. It offers a video to go on, if the host has one when it opens.
class LevelFailed final : public engine::Node {
public:
    enum Code { Confirmed = 0, VideoWanted = 1 };

    LevelFailed(float width, float height, std::function<void(int)> callback);
};
