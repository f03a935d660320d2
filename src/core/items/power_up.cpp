/*
 * Builds cards and turns their glow. `create` picks the class and completes a friend's card, while
 * the constructor adds the parts that all cards share.
 */
#include "core/items/power_up.h"

#include "core/items/power_up_friend.h"
#include "engine/scene/sprite.h"

using engine::Sprite;

std::shared_ptr<PowerUp> PowerUp::create(PowerUpType type, int objectId, FriendId friendId) {
    if (type != AskFriend) return std::make_shared<PowerUp>(type, objectId);
    auto card = std::make_shared<PowerUpFriend>(type, objectId);
    // Needed before the card is used: until then it has no friend, name or skills.
    card->setup(friendId);
    return card;
}

PowerUp::PowerUp(PowerUpType powerUpType, int objectId)
    : Item(ItemType::PowerUp), powerUpType(powerUpType), objectId(objectId) {
    scheduleUpdate();
    addShadow();
    highlight = add(Sprite::create("pu_hilite.png"));
    // An unknown type keeps just the shadow and the glow, without the lift.
    if (!cards::isKnown(powerUpType)) return;
    add(Sprite::create(cards::itemPicture(powerUpType)), {0, lift});
    highlight->setPositionY(lift);
}

void PowerUp::update(float dt) {
    constexpr float degreesPerSecond = 100;
    // Scaled by `dt`, so the speed does not depend on the frame rate: a full turn takes 3.6
    // seconds.
    highlight->setRotation(highlight->getRotation() + degreesPerSecond * dt);
}
