/*
 * Builds frames that show a texture or an upright piece of it, with nothing trimmed.
 */
#include "engine/render/sprite_frame.h"

#include "engine/render/texture.h"

namespace engine {

SpriteFrame SpriteFrame::whole(std::shared_ptr<Texture> texture, std::string name) {
    const Rect all{0, 0, static_cast<float>(texture->getWidth()), static_cast<float>(texture->getHeight())};
    return cut(std::move(texture), all, std::move(name));
}

SpriteFrame SpriteFrame::cut(std::shared_ptr<Texture> texture, Rect rect, std::string name) {
    // Asked before the texture is moved into the result, after which the pointer would be empty.
    const bool opaque = texture->isOpaque(rect);
    return {
        .texture = std::move(texture), .rect = rect, .size = rect.size(), .opaque = opaque, .name = std::move(name)};
}

}  // namespace engine
