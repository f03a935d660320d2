#pragma once

#include <map>
#include <memory>
#include <string>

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

private:
    std::map<std::string, std::shared_ptr<Texture>> textures;
    std::map<std::string, SpriteFrame> frames;
};

Pictures& pictures();

}  // namespace engine
