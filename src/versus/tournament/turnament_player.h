#pragma once

#include "core/items/cast.h"
#include "engine/scene/sprite.h"

/// One of the ten slots of the bracket, centred on its position: the face of whoever is seated there.
class TurnamentPlayer final : public engine::Node {
public:
    explicit TurnamentPlayer(FriendId id);

    FriendId getId() const { return id; }

    void setLose();
    void setUnknown() { face->setSpriteFrame("player_unknown.png"); }
    /// Blinks from now on.
    void setHilite();
    /// Flickers through random grey faces until `stopRandomize`.
    void randomize() { flickerTimer = 0.1f; }
    void stopRandomize();

    void update(float dt) override;

private:
    FriendId id;
    engine::Sprite* hilite;
    engine::Sprite* face;
    /// 0 while it does not flicker.
    float flickerTimer = 0;
};
