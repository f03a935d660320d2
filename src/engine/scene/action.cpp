/*
 * Builds actions as descriptions whose `start` reads the node and returns a function that places
 * it at a given share of the way. `tween` is the base of the moves, scalings and fades; the
 * easings wrap another action and bend the share before passing it on. The returned functions hold
 * on to the node, so it must outlive them.
 */
#include "engine/scene/action.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/node.h"

namespace engine::action {
namespace {

/// Goes from what `read` gives at the start to `target`.
template <class T, class Read, class Write>
Action tween(float seconds, T target, Read read, Write write) {
    return {seconds, [=](Node& node) -> Action::Progress {
                // The start value is read when the action starts, not when it is built, so one
                // action can run again from wherever the node then is.
                return [=, &node, from = T(std::invoke(read, node))](float share) {
                    write(node, from * (1 - share) + target * share);
                };
            }};
}

Action fadeTo(float seconds, float opacity) {
    return tween(seconds, opacity, &Node::getOpacity, [](Node& node, float value) {
        // A curve that overshoots can lead past 0 or 255, and without the clamp the narrow type
        // would wrap round.
        node.setOpacity(static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f))));
    });
}

Action ease(Action action, std::function<float(float)> curve) {
    action.start = [start = std::move(action.start), curve = std::move(curve)](Node& node) -> Action::Progress {
        // The end bypasses the curve, so rounding in it cannot leave the node short of its target.
        return [progress = start(node), curve](float share) { progress(share < 1 ? curve(share) : 1); };
    };
    return action;
}

/// Runs the steps of a sequence in turn. None is skipped, however far one frame jumps.
struct SequenceProgress {
    void operator()(float share) {
        for (; index < steps.size(); ++index) {
            const Action& step = steps[index];
            // Started only after the step before has been brought to its end, since a step such as
            // `moveBy` reads the node's position here.
            if (!progress) progress = step.start(*node);
            const float elapsed = share * duration - stepStart;
            // With steps of 1 and 3 seconds, a share of 0.5 is 2 seconds in: the first step is
            // finished and the second gets 1/3. At a share of 1 the remaining steps all finish,
            // whatever the rounding of the times.
            if (share < 1 && elapsed < step.duration) return progress(elapsed / step.duration);
            progress(1);
            progress = nullptr;
            stepStart += step.duration;
        }
    }

    Node* node;
    std::vector<Action> steps;
    float duration;
    std::size_t index = 0;
    float stepStart = 0;
    Action::Progress progress;
};

}  // namespace

Action moveTo(float seconds, Vec2 position) {
    return tween(seconds, position, &Node::getPosition, [](Node& node, Vec2 value) { node.setPosition(value); });
}

Action moveBy(float seconds, Vec2 offset) {
    return {seconds, [=](Node& node) { return moveTo(seconds, node.getPosition() + offset).start(node); }};
}

Action scaleTo(float seconds, float scale) {
    return tween(seconds, Vec2{scale, scale}, &Node::getScale, [](Node& node, Vec2 value) {
        node.setScaleX(value.x);
        node.setScaleY(value.y);
    });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action sequence(std::vector<Action> steps) {
    float duration = 0;
    for (const Action& step : steps) duration += step.duration;
    return {duration, [steps = std::move(steps), duration](Node& node) -> Action::Progress {
                // Each run gets its own copy of the steps and its own place in them.
                return SequenceProgress{&node, steps, duration};
            }};
}

Action repeatForever(Action action) {
    action.endless = true;
    return action;
}

Action easeOut(Action action, float rate) {
    // With a rate of 2, a quarter of the time covers half of the way.
    return ease(std::move(action), [rate](float t) { return std::pow(t, 1 / rate); });
}

Action easeBackOut(Action action) {
    return ease(std::move(action), [](float t) {
        constexpr float pull = 1.7f;  // overshoots by a tenth
        const float rest = 1 - t;
        // Gives 0 at the start, as 1 + (1.7 - 2.7), and about 1.09 halfway through, before it
        // settles back to 1.
        return 1 + rest * rest * (pull - (pull + 1) * rest);
    });
}

Action easeBounceOut(Action action) {
    return ease(std::move(action), [](float t) {
        // A ball that falls for one unit of time and then bounces three times, each half as long as the last.
        float time = t * 2.75f - 1;
        if (time < 0) return (time + 1) * (time + 1);
        float length = 1;
        // Finds the bounce that `time` falls in, with lengths 1, 0.5 and 0.25. For t 0.8, time 1.2
        // becomes 0.2 in the second, and the result is 1 - 0.2 * 0.3 = 0.94.
        for (; time > length && length > 0.25f; length /= 2) time -= length;
        return 1 - time * (length - time);
    });
}

Action easeSineInOut(Action action) {
    return ease(std::move(action), [](float t) { return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2; });
}

}  // namespace engine::action
