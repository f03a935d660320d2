/*
 * Adds a shadow 13 units below the item's origin, at 70 percent width.
 */
#include "core/items/item.h"

#include "engine/scene/sprite.h"

void Item::addShadow() {
    add(engine::Sprite::create("char_shadow.png"), {0, -13})->setScaleX(0.7f);
}
