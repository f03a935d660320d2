#pragma once

#include "engine/scene/node.h"

enum class ItemType { Plain = 0, Coin = 1, PowerUp = 2 };

/// Something that the hero can pick up in a level.
class Item : public engine::Node {
public:
    explicit Item(ItemType itemType = ItemType::Plain) : itemType(itemType) {}

    ItemType getType() const { return itemType; }

protected:
    void addShadow();

private:
    ItemType itemType;
};
