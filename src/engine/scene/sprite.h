#pragma once

#include "engine/render/sprite_frame.h"
#include "engine/scene/node.h"

namespace engine {

/// A picture, centred on its position. It starts at the picture's size and stretches to any other content size.
class Sprite : public Node {
public:
    /// A frame of a loaded sheet, or else a file.
    static std::shared_ptr<Sprite> create(const std::string& picture);

    explicit Sprite(SpriteFrame frame);

    const SpriteFrame& getSpriteFrame() const { return frame; }
    /// Shows another picture, at that picture's size.
    void setSpriteFrame(SpriteFrame value);
    void setSpriteFrame(const std::string& picture);
    void setFlippedY(bool value) { flippedY = value; }

protected:
    void draw(Canvas& canvas, const Transform& toWorld, Color tint) override;

private:
    SpriteFrame frame;
    bool flippedY = false;
};

/// A picture that takes any size by stretching its middle and keeping its corners.
class NineSlice final : public Sprite {
public:
    /// `capInsets` is the stretchable centre, in pixels from the picture's top left.
    static std::shared_ptr<NineSlice> create(const std::string& picture, Rect capInsets, Size size);

    NineSlice(SpriteFrame frame, Rect capInsets);

protected:
    void draw(Canvas& canvas, const Transform& toWorld, Color tint) override;

private:
    Rect capInsets;
};

}  // namespace engine
