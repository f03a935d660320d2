#pragma once

#include <chrono>

namespace engine {

/// Turns wall time into fixed steps, so that the game runs at one speed on any monitor. A host sleeps until
/// `getNextStep`, runs the steps that `takeDueSteps` gives, and draws the last of them.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// After a longer stall the rest of the lost time is dropped.
    static constexpr int maxCatchUp = 5;

    FramePacer(float secondsPerStep, Clock::time_point now);

    Clock::time_point getNextStep() const { return nextStep; }
    int takeDueSteps(Clock::time_point now);
    /// Forgets the time that has passed, as after the background.
    void restart(Clock::time_point now) { nextStep = now; }

private:
    Clock::duration interval;
    Clock::time_point nextStep;
};

}  // namespace engine
