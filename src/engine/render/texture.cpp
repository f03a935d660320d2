/*
 * Holds pixels in memory until the first `bind` sends them to the GL. Textures made from an image
 * also record which pixels are opaque, and `isOpaque` answers from that record even after the
 * pixels are gone. Masks keep their memory, and `writeMask` notes the changed rows for the next
 * `bind` to send.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <bit>

#include <GLES2/gl2.h>

namespace engine {

Texture::Texture(Image image)
    : width(image.width), height(image.height), format(Format::Rgba), pixels(std::move(image.pixels)) {
    // Rounded up to whole words: 65 pixels need two.
    opaqueBits.resize((pixels.size() + 63) / 64);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        Color& pixel = pixels[i];
        if (pixel.a == 255) {
            opaqueBits[i / 64] |= std::uint64_t{1} << (i % 64);
        } else {
            pixel = premultiplied(pixel);
        }
    }
}

// `opaqueBits` stays empty, so `isOpaque` says no for these textures, whose content can change
// later.
Texture::Texture(int width, int height, Format format) : width(width), height(height), format(format) {
    const std::size_t count = static_cast<std::size_t>(width) * height;
    if (format == Format::Mask) {
        mask.resize(count);
    } else {
        pixels.resize(count, {0, 0, 0, 0});
    }
}

Texture::~Texture() {
    if (handle) glDeleteTextures(1, &handle);
}

bool Texture::isOpaque(const Rect& region) const {
    const Rect whole{0, 0, static_cast<float>(width), static_cast<float>(height)};
    if (opaqueBits.empty() || region.isEmpty() || region.intersection(whole) != region) return false;
    const auto left = static_cast<std::size_t>(region.x);
    const auto right = static_cast<std::size_t>(region.right());
    for (auto y = static_cast<std::size_t>(region.y); y < static_cast<std::size_t>(region.y + region.height); ++y) {
        // A run of opaque pixels at a time: a map asks this of every tile that it uses.
        for (std::size_t i = y * width + left; i < y * width + right;) {
            // The shift brings the bit of pixel i to the bottom and fills the top with zeros, so a
            // run ends at its word: from pixel 70, at most 58. It may pass the region's right
            // edge, which just ends the loop.
            const int run = std::countr_one(opaqueBits[i / 64] >> (i % 64));
            if (run == 0) return false;
            i += run;
        }
    }
    return true;
}

void Texture::writeMask(int x, int y, int columns, int rows, const std::uint8_t* coverage, int pitch) {
    for (int row = 0; row < rows; ++row) std::copy_n(coverage + row * pitch, columns, &mask[(y + row) * width + x]);
    // One span covers all changes: rows 0 to 10 and then 20 to 25 make 0 to 25. An empty span is
    // replaced, not widened.
    firstDirtyRow = firstDirtyRow < endDirtyRow ? std::min(firstDirtyRow, y) : y;
    endDirtyRow = std::max(endDirtyRow, y + rows);
}

unsigned Texture::bind() {
    const bool isNew = handle == 0;
    if (isNew) glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    if (isNew) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Mask rows are one byte a pixel without padding, while the GL expects rows in multiples
        // of four bytes by default.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        const GLenum layout = format == Format::Mask ? GL_ALPHA : GL_RGBA;
        const void* data = format == Format::Mask ? static_cast<void*>(mask.data()) : pixels.data();
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(layout), width, height, 0, layout, GL_UNSIGNED_BYTE, data);
        // Assigning an empty vector gives the memory back, which `clear` would not.
        pixels = std::vector<Color>();
    } else if (firstDirtyRow < endDirtyRow) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstDirtyRow, width, endDirtyRow - firstDirtyRow, GL_ALPHA,
                        GL_UNSIGNED_BYTE, &mask[static_cast<std::size_t>(firstDirtyRow) * width]);
    }
    firstDirtyRow = endDirtyRow = 0;
    return handle;
}

}  // namespace engine
