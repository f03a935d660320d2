/*
 * Assembles the coin from the common shadow and a clip running at 8 frames per second.
 */
#include "core/items/coin.h"

#include "framework/clip.h"

Coin::Coin() : Item(ItemType::Coin) {
    addShadow();
    Clip* spin = add(std::make_shared<Clip>(*engine::Sprite::create("coin.png"), 32, 32));
    spin->playAllFrames(true);
    spin->setFPS(8);
}
