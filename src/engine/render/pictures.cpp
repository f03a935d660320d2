/*
 * Loads textures and sheets of frames on demand and keeps them by name for later calls. A sheet
 * and a single file both go through `getTexture`, which returns a cached texture, collects one
 * that `decodeAhead` started, or decodes the file on the spot. The entries of a sheet are checked
 * one by one and join `frames` together, while `get` adds whole files and placeholders to the same
 * map. Errors travel as `AssetError`: `addSheet` and `get` report them, `getTexture` lets them
 * through and `warmUpNext` drops them.
 */
#include "engine/render/pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

#include <fmt/core.h>

#include "engine/formats/property_list.h"
#include "engine/platform/errors.h"
#include "engine/platform/files.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// Reads the entries of one frame of a sheet.
class FrameReader {
public:
    FrameReader(const std::string& file, const std::string& name, const ValueMap& values)
        : file(file), name(name), values(values) {}

    SpriteFrame read(const std::shared_ptr<Texture>& texture) const {
        const auto [x, y, width, height] = numbers<4>("frame");
        const auto [offsetX, offsetY] = numbers<2>("offset");
        const auto [fullWidth, fullHeight] = numbers<2>("sourceSize");
        const bool rotated = values["rotated"].asBool();

        // The file gives the upright size, but a rotated frame lies on its side: {{10,20},{30,50}}
        // covers 50 by 30 pixels, up to x 60 and y 50. The bounds and opacity checks need this
        // stored shape, while the returned `rect` stays upright.
        const Rect stored = rotated ? Rect{x, y, height, width} : Rect{x, y, width, height};
        if (stored.isEmpty() || x < 0 || y < 0 || stored.right() > static_cast<float>(texture->getWidth()) ||
            y + stored.height > static_cast<float>(texture->getHeight())) {
            fail("lies outside the texture");
        }
        if (fullWidth < width || fullHeight < height) fail("is larger than its \"sourceSize\"");

        // The offset leads from the picture's centre to the centre of what is left of it, with y upwards.
        return {.texture = texture,
                .rect = {x, y, width, height},
                .rotated = rotated,
                .size = {fullWidth, fullHeight},
                .trim = {(fullWidth - width) / 2 + offsetX, (fullHeight - height) / 2 - offsetY},
                .opaque = fullWidth == width && fullHeight == height && texture->isOpaque(stored),
                .name = name};
    }

private:
    /// From a text such as {{1,2},{3,4}}.
    template <std::size_t count>
    std::array<float, count> numbers(const std::string& key) const {
        constexpr float limit = 16384;
        std::string text = values[key].asString();
        // With the punctuation blanked, the stream skips the gaps and reads plain numbers. An
        // empty text or too few numbers fails the read; anything after the last number wanted is
        // ignored.
        std::ranges::replace_if(
            text, [](char c) { return c == '{' || c == '}' || c == ','; }, ' ');
        std::istringstream stream(text);
        std::array<float, count> result{};
        for (float& number : result) {
            if (!(stream >> number) || std::abs(number) > limit) fail("has no readable \"" + key + "\"");
        }
        return result;
    }

    [[noreturn]] void fail(const std::string& problem) const {
        throw AssetError(file, "frame " + name + " " + problem);
    }

    // These refer to the caller's objects, so a reader must not outlive them. `addSheet` uses each
    // one within a single expression.
    const std::string& file;
    const std::string& name;
    const ValueMap& values;
};

// Makes no texture in the GL, which waits for `Texture::bind`, so `decodeAhead` can run it on
// another thread.
std::shared_ptr<Texture> decode(const std::string& file) {
    return std::make_shared<Texture>(Image::load(file));
}

std::shared_ptr<Texture> placeholder() {
    constexpr int side = 32;
    return std::make_shared<Texture>(Image{side, side, std::vector<Color>(side * side, {255, 0, 255, 255})});
}

}  // namespace

void Pictures::addSheet(const std::string& file) {
    try {
        PropertyList sheet = PropertyList::load(file);
        const std::string textureFile = sheet.dictionaries["metadata"].values["textureFileName"].asString();
        if (textureFile.empty()) throw AssetError(file, "the sheet names no texture");
        if (!sheet.dictionaries.contains("frames")) throw AssetError(file, "the sheet has no frames");

        const auto texture = getTexture(Files::beside(file, textureFile));
        // Frames gather here first, so that one bad entry, which throws, leaves `frames`
        // untouched.
        std::map<std::string, SpriteFrame> added;
        for (const auto& [name, entry] : sheet.dictionaries["frames"].dictionaries) {
            added.emplace(name, FrameReader(file, name, entry.values).read(texture));
        }
        // `merge` skips names that are already present, so the first frame of a name stays and
        // references handed out by `get` remain valid.
        frames.merge(added);
    } catch (const AssetError& error) {
        error.report();
    }
}

const SpriteFrame& Pictures::get(const std::string& name) {
    if (const auto found = frames.find(name); found != frames.end()) return found->second;
    std::shared_ptr<Texture> texture;
    try {
        if (!files().exists(name)) throw AssetError(name, "no such sheet frame or file");
        texture = getTexture(name);
    } catch (const AssetError& error) {
        error.report();
        texture = placeholder();
    }
    // Placeholders are stored too, which is why a failure is reported once: the next call finds
    // the name at the top.
    return frames.emplace(name, SpriteFrame::whole(std::move(texture), name)).first->second;
}

std::shared_ptr<Texture> Pictures::getTexture(const std::string& file) {
    if (const auto found = textures.find(file); found != textures.end()) return found->second;
    // Taking the future out of the map first means that a failed decode is rethrown by `get` once
    // and then forgotten; a later call decodes the file again. `get` waits if the worker is still
    // busy.
    auto started = decoding.extract(file);
    return textures.emplace(file, started ? started.mapped().get() : decode(file)).first->second;
}

std::shared_ptr<Texture> Pictures::getTexture(const std::string& file, std::optional<Color> transparentColor) {
    if (!transparentColor) return getTexture(file);
    const Color clear = *transparentColor;
    // Each clear colour has its own entry, such as map.png#ff00ff, beside the unchanged texture
    // under the plain file name.
    const std::string key = fmt::format("{}#{:02x}{:02x}{:02x}", file, clear.r, clear.g, clear.b);
    if (const auto found = textures.find(key); found != textures.end()) return found->second;
    Image image = Image::load(file);
    for (Color& pixel : image.pixels) {
        if (pixel.r == clear.r && pixel.g == clear.g && pixel.b == clear.b) pixel = {0, 0, 0, 0};
    }
    return textures.emplace(key, std::make_shared<Texture>(std::move(image))).first->second;
}

void Pictures::decodeAhead(const std::string& file) {
    decoding.emplace(file, std::async(std::launch::async, decode, file));
}

void Pictures::warmUpNext() {
    if (toWarmUp.empty()) return;
    try {
        getTexture(toWarmUp.front())->bind();
    } catch (const AssetError&) {
        // Reported when a scene asks for it, where the error can be dealt with.
    }
    // Popped on failure as well, or a bad file would hold up the rest of the queue.
    toWarmUp.pop_front();
}

}  // namespace engine
