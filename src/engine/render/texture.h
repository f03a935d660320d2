#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/image.h"

namespace engine {

inline Color premultiplied(Color color) {
    const auto scale = [&](std::uint8_t channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

/// Pixels for the renderer, always smoothly filtered. They move to the GL when first drawn, so a game that draws
/// nothing needs no GL context.
class Texture {
public:
    enum class Format {
        Rgba,  ///< Premultiplied by its alpha.
        Mask   ///< Coverage only, for glyphs.
    };

    explicit Texture(Image image);
    /// Transparent, to be filled by `writeMask` or drawn into.
    Texture(int width, int height, Format format);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    Format getFormat() const { return format; }
    bool contains(const Rect& region) const {
        return region.x >= 0 && region.y >= 0 && region.right() <= width && region.top() <= height;
    }

    /// Whether every pixel of the region (from the top left) is known to be fully opaque.
    bool isOpaque(const Rect& region) const;
    void writeMask(int x, int y, int columns, int rows, const std::uint8_t* coverage, int pitch);

    /// Binds the texture in the current GL context, sending it what it does not have yet, and returns its name.
    unsigned bind();

private:
    int width;
    int height;
    Format format;
    std::vector<Color> pixels;
    std::vector<std::uint8_t> mask;
    /// One bit a pixel; outlives `pixels`.
    std::vector<std::uint64_t> opaqueBits;
    int firstDirtyRow = 0;
    int endDirtyRow = 0;
    unsigned handle = 0;
};

}  // namespace engine
