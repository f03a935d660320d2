#pragma once

#include <functional>

#include "adventure/maze/turn.h"
#include "engine/scene/skeleton.h"

/// Gimo in the maze. He decides whether a direction may be taken and shows the matching animation; the level walks
/// him along and tells him when he has reached a turn.
class Hero final {
public:
    enum Message { StartedWalking = 1 };
    enum Animation { Idle = 1, Walk = 2 };

    /// Builds his pictures on the container.
    explicit Hero(engine::Node* container);

    engine::Node* getNode() const { return container; }
    void setCallback(std::function<void(int)> value) { callback = std::move(value); }
    void sendMessage(int code) const;

    /// He stands at that turn now.
    void setTurn(const Turn* value);
    bool isMoving() const { return state == State::Walking; }
    Direction getMoveDirection() const { return moveDirection; }
    /// Whether he has taken a step since he last set off or turned round.
    bool isUnderWay() const { return isMoving() && container->getPosition() != departure; }
    /// Standing, he goes where his turn allows. Walking, he can only go back over the ground he has covered.
    bool move(Direction direction);
    void stop();
    static bool isOpposite(Direction a, Direction b) { return a != NoDirection && Turn::getOppositeDir(a) == b; }

    void setAnimation(int kind);

private:
    enum class State { Unplaced = 0, Standing = 1, Walking = 2 };

    engine::Skeleton* addSkeleton(const std::string& name);
    void playAnimationIdle();
    void playAnimationWalk();

    State state = State::Unplaced;
    engine::Node* container;
    /// Null while he walks, so that a turn behind him may be deleted.
    const Turn* turn = nullptr;
    engine::Vec2 departure{0, 0};
    std::function<void(int)> callback;
    Direction moveDirection = North;
    /// The one that walked last.
    engine::Skeleton* currentSkeleton = nullptr;
    engine::Skeleton* forwardSkeleton;
    engine::Skeleton* backSkeleton;
    engine::Skeleton* leftSkeleton;
    /// Where he stopped in his stride, to go on from there.
    float walkTime = 0;
};
