#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "framework/delayer.h"

/// Pops in the picture of a card that is played, and calls back once when it has landed. Its owner takes it off.
class PowerUpAnimation final : public engine::Node {
public:
    PowerUpAnimation(engine::NodePtr picture, std::function<void()> onDone);

    void update(float dt) override { delayer.update(dt); }

private:
    Delayer delayer;
};
