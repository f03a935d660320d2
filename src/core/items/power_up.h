#pragma once

#include <memory>

#include "core/items/cards.h"
#include "core/items/cast.h"
#include "core/items/item.h"

/// A power-up card: first a pick-up that glows in a level, then an entry of the `Pocket`.
class PowerUp : public Item {
public:
    /// The id of a card that came from no level: bought, or restored from the save.
    static constexpr int noObject = -1;

    /// A card that is ready for use. For `AskFriend` it is a `PowerUpFriend`, of a random friend when given 0.
    static std::shared_ptr<PowerUp> create(PowerUpType type, int objectId = noObject, FriendId friendId = 0);

    PowerUp(PowerUpType powerUpType, int objectId);

    PowerUpType getpowerupType() const { return powerUpType; }
    /// The id of the level's map object that it came from.
    int getID() const { return objectId; }

    void update(float dt) override;

protected:
    /// How far the card floats above its position.
    static constexpr float lift = 10;

private:
    engine::Node* highlight = nullptr;
    PowerUpType powerUpType;
    int objectId;
};
