/*
 * Replays one stored nudge each time the countdown runs out. A nudge takes 0.6 seconds and ends at
 * the origin, so it is over before the next one is due and the marker does not drift.
 */
#include "frontend/widgets/friend_anim.h"

#include "frontend/ui/basics.h"

using namespace engine;

FriendAnim::FriendAnim(const std::string& markerFrame, const std::string& faceFrame)
    : marker(add(Sprite::create(markerFrame))),
      nudgeSequence(action::sequence(
          {action::easeOut(action::moveTo(0.4f, {20, 0}), 1), action::easeBounceOut(action::moveTo(0.2f, {0, 0}))})) {
    marker->add(Sprite::create(faceFrame), ui::middleOf(*marker) + Vec2{10, 0});
    scheduleUpdate();
}

void FriendAnim::update(float dt) {
    countdown -= dt;
    if (countdown >= 0) return;
    countdown = 1;
    marker->runAction(nudgeSequence);
}
