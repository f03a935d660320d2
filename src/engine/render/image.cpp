/*
 * Decodes PNG and JPEG files into rows of RGBA pixels and writes such pixels out as PNG. Both ways
 * pass through an SDL surface: loading copies the pixels out of one, saving wraps one around the
 * image's own. Encoding goes to memory first, and the file is opened only after that has
 * succeeded, so a failed encoding leaves an existing file as it was.
 */
#include "engine/render/image.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>

#include <SDL_image.h>

#include "engine/platform/errors.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int largestSide = 8192;

// The surface borrows the pixels, so `image` must outlive it.
Surface wrap(const Image& image) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels.data()), image.width, image.height, 32,
                                               image.width * 4, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

/// In memory, because the encoder does not notice a write that fails.
std::string encodePng(const Image& image) {
    // Room for pixels that do not compress: four bytes each, and one more for the format's
    // overhead. A picture of 100 by 100 gets 54096 bytes for 40000 of colour.
    std::string bytes(image.pixels.size() * 5 + 4096, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool encoded = IMG_SavePNG_RW(wrap(image).get(), stream, 0) == 0;
    // An empty string tells `savePng` that the encoding failed. The position has to be read before
    // the stream is closed.
    bytes.resize(encoded ? static_cast<std::size_t>(SDL_RWtell(stream)) : 0);
    SDL_RWclose(stream);
    return bytes;
}

}  // namespace

Image Image::load(const std::string& name) {
    // Once, since the decoders' own lazy start is not safe on two threads.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const std::string bytes = files().read(name);
    Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface);
    if (!decoded) throw AssetError(name, std::string("not a picture: ") + IMG_GetError());
    if (decoded->w > largestSide || decoded->h > largestSide) throw AssetError(name, "the picture is too large");

    if (decoded->format->format != SDL_PIXELFORMAT_RGBA32)
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!decoded) throw AssetError(name, SDL_GetError());

    // Rows of four-byte pixels have no padding.
    const auto* first = static_cast<const Color*>(decoded->pixels);
    return {decoded->w, decoded->h, {first, first + static_cast<std::size_t>(decoded->w) * decoded->h}};
}

bool Image::savePng(const std::filesystem::path& path) const {
    const std::string bytes = encodePng(*this);
    std::ofstream file;
    if (!bytes.empty()) {
        file.open(path, std::ios::binary);
        // Without the flush, a full disk might show up only when the file closes, after true was
        // returned.
        if (file << bytes << std::flush) return true;
    }
    log::error("files",
               "cannot write " + path.string() + ": " + (bytes.empty() ? IMG_GetError() : std::strerror(errno)));
    return false;
}

}  // namespace engine
