#pragma once

#include "core/items/item.h"

/// The spinning coin of a level.
class Coin final : public Item {
public:
    Coin();
};
