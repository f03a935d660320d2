#pragma once

#include <memory>
#include <string>

#include "engine/geometry.h"

namespace engine {

class Texture;

/// A picture as a piece of a texture.
struct SpriteFrame {
    /// The whole texture.
    static SpriteFrame whole(std::shared_ptr<Texture> texture, std::string name = "");
    /// An upright, untrimmed piece.
    static SpriteFrame cut(std::shared_ptr<Texture> texture, Rect rect, std::string name = "");

    std::shared_ptr<Texture> texture;
    /// The corner of the stored pixels from the texture's top left, and their size when upright.
    Rect rect;
    /// Stored a quarter turn clockwise, so that it covers `rect.height` by `rect.width` pixels.
    bool rotated = false;
    /// The picture's size before its transparent border was trimmed, and how much went at the left and the top.
    Size size;
    Vec2 trim{0, 0};
    /// No pixel of the picture lets anything through.
    bool opaque = false;
    std::string name;
};

}  // namespace engine
