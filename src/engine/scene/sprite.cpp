/*
 * Draws a picture, plain or nine-sliced, at the node's content size and through a transform
 * snapped by the canvas.
 */
#include "engine/scene/sprite.h"

#include "engine/render/canvas.h"
#include "engine/render/pictures.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::create(const std::string& picture) {
    return std::make_shared<Sprite>(pictures().get(picture));
}

Sprite::Sprite(SpriteFrame frame) {
    setAnchorPoint(anchor::center);
    setSpriteFrame(std::move(frame));
}

void Sprite::setSpriteFrame(SpriteFrame value) {
    frame = std::move(value);
    // This drops any stretched size set before, so a caller who wants one must set it again
    // afterwards.
    setContentSize(frame.size);
}

void Sprite::setSpriteFrame(const std::string& picture) {
    setSpriteFrame(pictures().get(picture));
}

void Sprite::draw(Canvas& canvas, const Transform& toWorld, Color tint) {
    const Size size = getContentSize();
    // The flip maps y to height - y within the same box: at height 40, a point at 10 lands at 30.
    const Transform placed = flippedY ? toWorld * Transform::place({0, size.height}, 0, {1, -1}) : toWorld;
    canvas.picture(frame, canvas.snap(placed), {0, 0, size.width, size.height}, tint);
}

std::shared_ptr<NineSlice> NineSlice::create(const std::string& picture, Rect capInsets, Size size) {
    auto sprite = std::make_shared<NineSlice>(pictures().get(picture), capInsets);
    // The constructor has already set the picture's own size, so this must follow it.
    sprite->setContentSize(size);
    return sprite;
}

NineSlice::NineSlice(SpriteFrame frame, Rect capInsets) : Sprite(std::move(frame)), capInsets(capInsets) {}

void NineSlice::draw(Canvas& canvas, const Transform& toWorld, Color tint) {
    canvas.nineSlice(getSpriteFrame(), capInsets, canvas.snap(toWorld), getContentSize(), tint);
}

}  // namespace engine
