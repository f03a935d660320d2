/*
 * Counts the fixed steps that have fallen due and keeps the next deadline on the same grid.
 */
#include "engine/platform/frame_pacer.h"

#include <algorithm>

namespace engine {

FramePacer::FramePacer(float secondsPerStep, Clock::time_point now)
    : interval(std::chrono::round<Clock::duration>(std::chrono::duration<double>(secondsPerStep))), nextStep(now) {}

int FramePacer::takeDueSteps(Clock::time_point now) {
    if (now < nextStep) return 0;
    // With a 10 ms interval, 25 ms late gives 1 + 2 = 3 steps and a deadline 5 ms ahead; 70 ms
    // late counts 8 but returns 5.
    const auto due = 1 + (now - nextStep) / interval;
    nextStep += due * interval;
    return static_cast<int>(std::min<Clock::rep>(due, maxCatchUp));
}

}  // namespace engine
