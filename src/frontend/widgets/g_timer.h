#pragma once

#include <functional>
#include <vector>

#include "engine/scene/sprite.h"

/// The dial that counts down the time for one answer. Its segments go dark clockwise, it ticks every second, and it
/// reports when the time is up. It counts from the moment it is shown.
class GTimer final : public engine::Node {
public:
    enum Code { TimeUp = 1 };

    explicit GTimer(std::function<void(int)> callback);

    /// The ticks change when less than `warning` is left. It neither starts the clock nor lights the dial.
    void setTime(float total, float warning);
    /// Counts the full time afresh.
    void reset();
    void stop() { running = false; }
    void setPause(bool pause) { running = !pause; }

    void update(float dt) override;
    /// Darkens the dial down to that share of the time.
    void updateDisplay(float fraction);
    void timeUp();

private:
    static constexpr int segmentCount = 24;
    /// A moment's grace, in which the dial is seen full.
    static constexpr float extraSeconds = 0.2f;

    int totalSeconds = 50;
    float remaining = 50 + extraSeconds;
    bool running = true;
    int segmentsOff = 0;
    float tickCountdown = 1;
    float warningSeconds = 10;
    /// Counter-clockwise from twelve o'clock.
    std::vector<engine::Sprite*> segments;
    std::function<void(int)> callback;
};
