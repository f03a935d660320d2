#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/formats/value.h"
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
    Size getMapSize() const { return mapSize; }
    Size getTileSize() const { return tileSize; }

    /// The group's objects in file order: "id", "name", "type", "x", "y" (the bottom left, measured upward), "width",
    /// "height" and the custom properties. Throws `AssetError` when the map has no such group.
    const std::vector<ValueMap>& getObjectGroup(const std::string& name) const;

private:
    std::string file;
    Size mapSize;
    Size tileSize;
    std::map<std::string, std::vector<ValueMap>> objectGroups;
};

}  // namespace engine
