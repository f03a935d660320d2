#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/formats/sax_parser.h"
#include "engine/scene/tile_map.h"

struct TMXTiledMapABSImageLayerInfo {
    /// The picture's file, with the folder of the map.
    std::string source;
    int offsetX = 0;
    int offsetY = 0;
    int width = 0;
    int height = 0;
};

/// A tile map that can also show the image layers of its file.
class TMXTiledMapABS : public engine::TileMap, public engine::SAXDelegate {
public:
    /// Null, with an error in the log, when the file cannot be read.
    static std::shared_ptr<TMXTiledMapABS> create(const std::string& file);

    using TileMap::TileMap;

    /// A new node with a sprite for each image layer. A sprite's bottom left lies at its layer's offsets, as the file
    /// states them.
    engine::NodePtr getImageLayer();
    /// Replaces the image layers by those of that file. Throws `engine::AssetError`.
    void parseXMLFile(const std::string& fileName);

    void startElement(void* context, const char* element, const char** attributes) override;
    void endElement(void* context, const char* element) override;
    void textHandler(void* /*context*/, const char* /*text*/, std::size_t /*length*/) override {}

private:
    std::vector<TMXTiledMapABSImageLayerInfo> imageLayers;
    bool inImageLayer = false;
};
