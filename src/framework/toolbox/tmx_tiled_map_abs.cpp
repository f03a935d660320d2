/*
 * Collects a map file's image layers in a parse of its own and turns them into sprites. The parser
 * calls `startElement` and `endElement` in file order; between them `inImageLayer` tells whether a
 * picture belongs to the layer last added. `getImageLayer` parses afresh on every call, so parse
 * errors reach its caller.
 */
#include "framework/toolbox/tmx_tiled_map_abs.h"

#include <cstdlib>
#include <string_view>

#include "engine/platform/errors.h"
#include "engine/platform/files.h"
#include "engine/scene/sprite.h"

using namespace engine;

namespace {

constexpr std::string_view layerElement = "imagelayer";
constexpr std::string_view imageElement = "image";

/// Of a name that repeats, the first value counts.
ValueMap gather(const char** attributes) {
    ValueMap values;
    for (; *attributes; attributes += 2) {
        if (!values.contains(attributes[0])) values.set(attributes[0], attributes[1]);
    }
    return values;
}

}  // namespace

std::shared_ptr<TMXTiledMapABS> TMXTiledMapABS::create(const std::string& file) {
    try {
        return std::make_shared<TMXTiledMapABS>(file);
    } catch (const AssetError& error) {
        error.report();
        return nullptr;
    }
}

NodePtr TMXTiledMapABS::getImageLayer() {
    parseXMLFile(getFile());
    auto node = std::make_shared<Node>();
    for (const auto& layer : imageLayers) {
        // The editor saves a layer before it has been given a picture.
        if (layer.source.empty()) continue;
        Sprite* sprite = node->add(Sprite::create(layer.source));
        const Size size = sprite->getContentSize();
        // The position is the sprite's centre: an offset of 10 and a width of 64 give x = 42.
        sprite->setPosition({layer.offsetX + size.width / 2, layer.offsetY + size.height / 2});
    }
    return node;
}

void TMXTiledMapABS::parseXMLFile(const std::string& fileName) {
    imageLayers.clear();
    // An earlier parse that stopped inside a layer would have left this set.
    inImageLayer = false;
    parseXML(fileName, *this);
}

void TMXTiledMapABS::startElement(void* /*context*/, const char* element, const char** attributes) {
    const ValueMap values = gather(attributes);
    // `atoi` drops a fraction, so "12.5" gives 12, and text without a leading number gives 0.
    const auto number = [&](const char* key) { return std::atoi(values[key].asString().c_str()); };
    if (element == layerElement) {
        inImageLayer = true;
        imageLayers.push_back({.offsetX = number("offsetx"), .offsetY = number("offsety")});
    } else if (element == imageElement && inImageLayer) {
        // Pictures also occur in tilesets, which the flag keeps out.
        auto& layer = imageLayers.back();
        const std::string source = values["source"].asString();
        layer.source = source.empty() ? source : Files::beside(getFile(), source);
        layer.width = number("width");
        layer.height = number("height");
    }
}

void TMXTiledMapABS::endElement(void* /*context*/, const char* element) {
    if (element == layerElement) inImageLayer = false;
}
