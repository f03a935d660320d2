#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// Pixels in memory, row by row from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    /// A PNG or JPEG file. Throws `AssetError`.
    static Image load(const std::string& name);
    /// False, with an error in the log, when the file cannot be written.
    bool savePng(const std::filesystem::path& path) const;

    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace engine
