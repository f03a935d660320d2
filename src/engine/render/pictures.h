#pragma once

#include <deque>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite_frame.h"

namespace engine {

/// The cache of textures and of the frames of the loaded sheets.
class Pictures {
public:
    /// Adds the frames of a property-list sheet. A bad sheet is reported in the log and adds nothing.
    void addSheet(const std::string& file);

    /// The sheet frame of that name, or else that file. A missing or malformed picture is reported in the log, once,
    /// and shows as a magenta square.
    const SpriteFrame& get(const std::string& name);

    /// Throws `AssetError`.
    std::shared_ptr<Texture> getTexture(const std::string& file);
    /// With the pixels of one colour made clear, as a tile map's image may ask. Throws `AssetError`.
    std::shared_ptr<Texture> getTexture(const std::string& file, std::optional<Color> transparentColor);

    /// Starts decoding, on another thread, a file that is needed in a moment.
    void decodeAhead(const std::string& file);
    /// Has these files loaded and handed to the GL, one after each drawn frame, so that no scene waits for them. A
    /// file that fails is left to whoever needs it.
    void warmUp(const std::vector<std::string>& names) { toWarmUp.insert(toWarmUp.end(), names.begin(), names.end()); }
    /// The engine calls it after a drawn frame, with the GL context current.
    void warmUpNext();

private:
    std::map<std::string, std::future<std::shared_ptr<Texture>>> decoding;
    std::deque<std::string> toWarmUp;
    std::map<std::string, std::shared_ptr<Texture>> textures;
    std::map<std::string, SpriteFrame> frames;
};

Pictures& pictures();

}  // namespace engine
