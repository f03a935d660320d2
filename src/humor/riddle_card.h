#pragma once

#include "core/items/cast.h"
#include "core/questions/database_entry.h"
#include "engine/scene/node.h"

/// A riddle as a picture to send to a friend. It gives away the answer's length and nothing else, and is only ever
/// drawn off screen.
class RiddleCard final : public engine::Node {
public:
    static constexpr int width = 520;
    static constexpr int height = 710;

    RiddleCard(const DatabaseEntry& riddle, FriendId friendId);

private:
    void addStrips(int count, engine::Vec2 middle);
};
