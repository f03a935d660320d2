#pragma once

#include <functional>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Node;

/// A timed change of a node. It is only a description: the same action can be run again, and on any node.
struct Action {
    /// Brings the node to a share of the way, from 0 to 1 (an easing may overshoot).
    using Progress = std::function<void(float share)>;

    float duration = 0;
    /// Notes where the node stands and returns what moves it from there.
    std::function<Progress(Node&)> start;
    bool endless = false;
};

namespace action {

Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action scaleTo(float seconds, float scale);
Action fadeIn(float seconds);
Action fadeOut(float seconds);

Action sequence(std::vector<Action> steps);
Action repeatForever(Action action);

/// Fast at first: the share of the way is the share of the time to the power of 1 / rate.
Action easeOut(Action action, float rate);
Action easeBackOut(Action action);
Action easeBounceOut(Action action);
Action easeSineInOut(Action action);

}  // namespace action
}  // namespace engine
