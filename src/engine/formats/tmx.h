#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/formats/value.h"
#include "engine/geometry.h"

namespace engine {

/// What a map file of the Tiled editor holds, checked, with y turned upward.
struct Tmx {
    /// Throws `AssetError`.
    static Tmx load(const std::string& file);

    /// A tile as it is placed: the same picture flipped another way is another tile.
    struct Tile {
        std::string image;
        /// Pixels of this colour in the image are clear.
        std::optional<Color> transparentColor;
        /// From the image's top left; absent for the whole image.
        std::optional<Rect> region;
        /// From the cell's bottom left to the tile's.
        Vec2 offset{0, 0};
        /// The swap of the axes comes before the two flips.
        bool transposed = false;
        bool flippedX = false;
        bool flippedY = false;
    };

    static constexpr int noTile = -1;

    struct Layer {
        /// Indices into `tiles`, row by row from the top.
        std::vector<int> cells;
        Vec2 offset{0, 0};
        float opacity = 1;
    };

    int columns = 0;
    int rows = 0;
    Size tileSize;
    /// The order in which tiles that overlap are drawn.
    bool drawnLeftward = false;
    bool drawnUpward = false;
    /// Only those that a layer uses.
    std::vector<Tile> tiles;
    /// The visible tile layers, back to front.
    std::vector<Layer> layers;
    std::map<std::string, std::vector<ValueMap>> objectGroups;
};

}  // namespace engine
