/*
 * Keeps the hero's walking state and picks the skeleton that shows it. `setTurn` places him at a
 * turn, `move` sets him off and lets go of that turn, and `stop` halts him in the idle pose.
 * Nothing here changes the container's position; it is only compared with the point of departure,
 * to tell whether he may turn back.
 */
#include "adventure/maze/hero.h"

#include "engine/scene/sprite.h"

using namespace engine;

Hero::Hero(Node* container) : container(container) {
    container->add(Sprite::create("char_shadow.png"), {0, -17});
    forwardSkeleton = addSkeleton("anim/hero_forward");
    backSkeleton = addSkeleton("anim/hero_back");
    leftSkeleton = addSkeleton("anim/hero_left");
    setAnimation(Idle);
}

Skeleton* Hero::addSkeleton(const std::string& name) {
    return container->add(std::make_shared<Skeleton>(name + ".json", name + ".atlas"), {0, 20});
}

void Hero::sendMessage(int code) const {
    if (callback) callback(code);
}

// Call `stop` first if he is walking: once the state is Standing, `stop` returns early and the
// walking pose stays.
void Hero::setTurn(const Turn* value) {
    turn = value;
    state = State::Standing;
}

bool Hero::move(Direction direction) {
    // Before his first step, what lies behind him is whatever he turned away from: a wall, or an examiner.
    const bool allowed =
        isMoving() ? isUnderWay() && isOpposite(moveDirection, direction) : turn && turn->allowDir(direction);
    if (!allowed) return false;

    state = State::Walking;
    moveDirection = direction;
    // A reversal also resets this, so the next one is refused until he has moved again.
    departure = container->getPosition();
    sendMessage(StartedWalking);
    // The callback may have halted him, so the state is read again. In that case he keeps his turn
    // and pose.
    if (isMoving()) {
        turn = nullptr;
        setAnimation(Walk);
    }
    return true;
}

void Hero::stop() {
    if (!isMoving()) return;
    state = State::Standing;
    // Before the idle pose, which restarts the forward skeleton's track.
    if (currentSkeleton) walkTime = currentSkeleton->getTrackTime();
    setAnimation(Idle);
}

void Hero::setAnimation(int kind) {
    for (Skeleton* skeleton : {forwardSkeleton, backSkeleton, leftSkeleton}) skeleton->setVisible(false);
    if (kind == Idle) playAnimationIdle();
    if (kind == Walk) playAnimationWalk();
}

void Hero::playAnimationIdle() {
    forwardSkeleton->setVisible(true);
    forwardSkeleton->setAnimation("idle", true);
    forwardSkeleton->setTimeScale(1);
}

void Hero::playAnimationWalk() {
    const bool isSideways = moveDirection == East || moveDirection == West;
    currentSkeleton = isSideways ? leftSkeleton : moveDirection == North ? forwardSkeleton : backSkeleton;
    currentSkeleton->setVisible(true);
    currentSkeleton->setAnimation("walk", true);
    currentSkeleton->setTimeScale(isSideways ? 1.7f : 3.0f);
    // East is the left skeleton mirrored, and the 1 undoes that for West.
    currentSkeleton->setScaleX(moveDirection == East ? -1 : 1);
    currentSkeleton->setTrackTime(walkTime);
}
