/*
 * Draws a node into a texture by recording it on a temporary canvas and handing that to the
 * director's renderer, which also reads the pixels back for saving.
 */
#include "engine/render/render_texture.h"

#include "engine/platform/files.h"
#include "engine/platform/system.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height)
    : texture(std::make_shared<Texture>(width, height, Texture::Format::Rgba)) {}

void RenderTexture::draw(Node& node) {
    Canvas canvas;
    canvas.begin({static_cast<float>(texture->getWidth()), static_cast<float>(texture->getHeight())}, 1);
    node.visit(canvas, {});
    director().getRenderer().renderToTexture(canvas, *texture);
}

Image RenderTexture::read() const {
    return director().getRenderer().readTexture(*texture);
}

void RenderTexture::saveToFile(const std::string& name, std::function<void(const std::string&)> done) const {
    // The pixels and the path are captured now, during the call, so drawing again before the
    // posted task runs does not change the saved picture.
    post(
        [image = read(), path = std::filesystem::absolute(files().getWritableFolder() / name), done = std::move(done)] {
            if (image.savePng(path)) done(path);
        });
}

}  // namespace engine
