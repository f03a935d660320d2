/*
 * `update` drives the clock: it takes off the time, ticks, darkens the dial and, at zero, calls
 * `timeUp`. `setTime` changes only the amounts, and `updateDisplay` only darkens, so a new
 * question needs `reset` after `setTime` to light the dial and start the clock.
 */
#include "frontend/widgets/g_timer.h"

#include <algorithm>
#include <cmath>

#include "frontend/ui/basics.h"

using namespace engine;

GTimer::GTimer(std::function<void(int)> callback) : callback(std::move(callback)) {
    constexpr float degreesApart = 360.0f / segmentCount;
    constexpr float radius = 30;
    addChild(Sprite::create("timer.png"));
    for (int i = 0; i < segmentCount; ++i) {
        const float degrees = degreesApart * static_cast<float>(i);
        const float radians = degrees * 3.14f / 180;
        // Angles run counter-clockwise from the top: segment 6, at 90 degrees, stands at about
        // {-30, 0}, on the left.
        segments.push_back(add(Sprite::create("timer_on.png"), Vec2{-std::sin(radians), std::cos(radians)} * radius));
        segments.back()->setRotation(-degrees);
    }
    scheduleUpdate();
}

void GTimer::setTime(float total, float warning) {
    // The fraction is cut off and `update` divides by the result, so `total` must be at least 1.
    totalSeconds = static_cast<int>(total);
    warningSeconds = warning;
    remaining = total + extraSeconds;
}

void GTimer::reset() {
    running = true;
    // This must go back to 0 along with the pictures, or `updateDisplay` would take segments for
    // dark that are lit again.
    segmentsOff = 0;
    remaining = static_cast<float>(totalSeconds) + extraSeconds;
    for (Sprite* segment : segments) segment->setSpriteFrame("timer_on.png");
}

void GTimer::update(float dt) {
    if (!running) return;
    remaining -= dt;
    tickCountdown -= dt;
    if (tickCountdown < 0) {
        tickCountdown = 1;
        ui::playSound(remaining < warningSeconds ? "tick2" : "tick");
    }
    const float fraction = remaining / static_cast<float>(totalSeconds);
    updateDisplay(fraction);
    if (fraction <= 0) timeUp();
}

void GTimer::updateDisplay(float fraction) {
    // During the grace the fraction is above 1 and is clamped, so nothing goes dark. Rounding up
    // darkens a segment as soon as its share begins: 0.99 gives 1 and 0.5 gives 12.
    const int off = static_cast<int>(std::ceil((1 - std::clamp(fraction, 0.0f, 1.0f)) * segmentCount));
    if (off == segmentsOff) return;
    segmentsOff = off;
    // The list runs counter-clockwise, so darkening from its end moves clockwise.
    for (int i = 0; i < off; ++i) segments[segmentCount - 1 - i]->setSpriteFrame("timer_off.png");
}

void GTimer::timeUp() {
    // The clock stops before the callback, so that a `reset` made in there is not undone.
    running = false;
    callback(TimeUp);
    ui::playSound("time_up");
}
