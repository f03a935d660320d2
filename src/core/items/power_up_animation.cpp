/*
 * Shrinks the picture from triple to normal size, with a delay of equal length before the
 * callback.
 */
#include "core/items/power_up_animation.h"

using namespace engine;

PowerUpAnimation::PowerUpAnimation(NodePtr picture, std::function<void()> onDone) {
    constexpr float seconds = 0.7f;
    Node* card = add(std::move(picture), {0, 0});
    card->setScale(3);
    card->runAction(action::easeOut(action::scaleTo(seconds, 1), 1));
    delayer.addDelay(seconds, std::move(onDone));
    // Without updates the delayer would never call back.
    scheduleUpdate();
}
