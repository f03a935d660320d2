#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/image.h"
#include "engine/scene/node.h"

namespace engine {

class Texture;

/// An off-screen picture that nodes can be drawn into, one pixel to the point. Its texture is upside down, as the
/// GL has it: a sprite that shows it flips it.
class RenderTexture {
public:
    RenderTexture(int width, int height);

    /// Clears to transparent and draws the node with its children, as if this picture were its parent.
    void draw(Node& node);

    const std::shared_ptr<Texture>& getTexture() const { return texture; }
    /// What was drawn last, upright.
    Image read() const;

    /// Writes a PNG of that name to the writable folder in the next frame, and then reports its full path. When it
    /// cannot be written, the log says why and `done` is not called. `done` may outlive whoever asked.
    void saveToFile(const std::string& name, std::function<void(const std::string& path)> done) const;

private:
    std::shared_ptr<Texture> texture;
};

}  // namespace engine
