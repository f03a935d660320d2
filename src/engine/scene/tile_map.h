#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/formats/tmx.h"
#include "engine/formats/value.h"
#include "engine/render/canvas.h"
#include "engine/scene/node.h"

namespace engine {

/// An orthogonal map as the Tiled editor saves it. It draws its tile layers, smoothly filtered, and offers its
/// object groups; its content size is the map's in pixels.
class TileMap : public Node {
public:
    /// Throws `AssetError`.
    explicit TileMap(const std::string& file);

    const std::string& getFile() const { return file; }
    /// In tiles.
    Size getMapSize() const { return {static_cast<float>(map.columns), static_cast<float>(map.rows)}; }
    Size getTileSize() const { return map.tileSize; }

    /// The group's objects in file order: "id", "name", "type", "x", "y" (the bottom left, measured upward), "width",
    /// "height" and the custom properties. Throws `AssetError` when the map has no such group.
    const std::vector<ValueMap>& getObjectGroup(const std::string& name) const;

protected:
    void draw(Canvas& canvas, const Transform& toWorld, Color tint) override;

private:
    struct Tile {
        std::shared_ptr<Texture> texture;
        Canvas::Corners texels;
        /// Half a texel further in, where filtering cannot reach the neighbours in the tileset.
        Canvas::Corners innerTexels;
        /// From its cell's bottom left.
        Rect target;
        bool opaque = false;
        bool keepsToCell = true;
    };
    struct VisibleTile {
        const Tile* tile;
        Rect target;
    };

    Tile prepare(const Tmx::Tile& source) const;
    void collectVisible(const Tmx::Layer& layer, const Rect& view);
    void drawLayer(const Tmx::Layer& layer, Canvas& canvas, const Transform& toWorld, Color tint);

    std::string file;
    Tmx map;
    std::vector<Tile> tiles;
    /// How far any tile sticks out of its cell.
    float overhang = 0;
    /// Kept between frames only for its memory.
    std::vector<VisibleTile> visibleTiles;
};

/// The rectangle of one of a map's objects.
inline Rect boundsOf(const ValueMap& object) {
    return {object["x"].asFloat(), object["y"].asFloat(), object["width"].asFloat(), object["height"].asFloat()};
}

}  // namespace engine
