/*
 * Reads an orthogonal tile map from XML into a checked structure whose y counts upward. The header
 * is read first, since the layers need the map's size, then the tilesets, since the cells are
 * looked up in them, and last the layers, with their groups flattened away. Each different cell
 * value that holds a tile becomes one entry in the map's list of tiles, and the layers store
 * indices into that list. What the reader cannot represent ends the load with an asset error.
 */
#include "engine/formats/tmx.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include <fmt/core.h>

#include "engine/formats/tmx_cells.h"
#include "engine/formats/xml.h"
#include "engine/platform/errors.h"
#include "engine/platform/files.h"
#include "engine/render/pictures.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Far above any real map, and low enough that a damaged file cannot exhaust memory or overflow a sum.
constexpr int maxSide = 4096;
constexpr std::size_t maxCellsInAllLayers = 4'000'000;
constexpr std::size_t maxTilesets = 256;
constexpr int maxGroupDepth = 16;
constexpr float maxCoordinate = 1e7;

// A cell packs three flags above the tile's number: 0xA0000005 is tile 5 with `flippedX` and
// `transposed` set. Bit 28 belongs to neither part and is masked away when the number is looked
// up.
constexpr std::uint32_t flippedXBit = 1u << 31, flippedYBit = 1u << 30, transposedBit = 1u << 29;
constexpr std::uint32_t tileNumberBits = (1u << 28) - 1;

/// The attributes of one element, with errors that name it and its file.
class Element {
public:
    // Keeps a reference to the file's name, so the string must outlive the element.
    Element(const std::string& file, pugi::xml_node node) : file(file), node(node) {}

    std::string text(const char* name) const { return node.attribute(name).value(); }

    // The fallback stands in only for an attribute that is absent. The limit holds for both signs,
    // so sums of a few such values stay finite.
    float number(const char* name, float fallback = 0) const {
        const float value = node.attribute(name) ? Value(text(name)).asFloat() : fallback;
        if (std::abs(value) > maxCoordinate) throw outOfRange(name);
        return value;
    }

    int integer(const char* name, int low, int high) const {
        const int value = Value(text(name)).asInt();
        if (value < low || value > high) throw outOfRange(name);
        return value;
    }

    /// The file counts y downward.
    Vec2 offset(const char* x, const char* y) const { return {number(x), -number(y)}; }

private:
    AssetError outOfRange(const char* name) const {
        return AssetError(file, fmt::format("\"{}\" of <{}> is missing or out of range", name, node.name()));
    }

    const std::string& file;
    pugi::xml_node node;
};

/// Either one image cut by a grid, or a collection with an image for each tile.
class Tileset {
public:
    // Without a <tileoffset> the child is an empty node, whose attributes read as the fallback 0.
    // The offset is set before the body runs, because collection tiles copy it.
    Tileset(const std::string& file, pugi::xml_node node)
        : offset(Element(file, node.child("tileoffset")).offset("x", "y")) {
        if (node.child("image")) {
            readGrid(file, node);
        } else {
            for (const auto tile : node.children("tile")) addToCollection(file, tile);
        }
    }

    std::optional<Tmx::Tile> find(std::uint32_t id) const {
        // No columns marks a collection, as `readGrid` leaves at least one. Ids in a collection
        // may have gaps, so a lookup can fail there, while a grid computes a region for the id it
        // is given.
        if (columns == 0) {
            const auto found = collection.find(id);
            return found == collection.end() ? std::nullopt : std::optional(found->second);
        }
        // With 8 columns, tiles of 32 by 32, a margin of 1 and a spacing of 2, id 10 is in column
        // 2 of row 1: x is 1 + 2 * 34 = 69 and y is 1 + 34 = 35.
        const Rect region{margin + (id % columns) * (tileSize.width + spacing),
                          margin + (id / columns) * (tileSize.height + spacing), tileSize.width, tileSize.height};
        return Tmx::Tile{image, transparentColor, region, offset};
    }

private:
    static std::string imageOf(const std::string& file, pugi::xml_node node) {
        const std::string source = node.child("image").attribute("source").value();
        if (source.empty()) throw AssetError(file, fmt::format("a <{}> names no image", node.name()));
        // The path counts from the file that names the image, which for an external tileset is the
        // tileset's own file and not the map.
        return Files::beside(file, source);
    }

    /// The image's "trans", a colour in hex with or without a leading '#'.
    static std::optional<Color> transparentColorOf(const std::string& file, pugi::xml_node node) {
        std::string_view hex = node.child("image").attribute("trans").value();
        if (hex.empty()) return std::nullopt;
        if (hex.starts_with('#')) hex.remove_prefix(1);
        std::uint32_t rgb = 0;
        const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), rgb, 16);
        // `from_chars` stops quietly at the first character that is no hex digit, so "ff00fg" is
        // caught only by comparing the end. The length test refuses short forms such as "f0f".
        if (hex.size() != 6 || error != std::errc() || end != hex.data() + hex.size())
            throw AssetError(file, fmt::format("\"{}\" is not a colour", hex));
        return Color{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                     static_cast<std::uint8_t>(rgb)};
    }

    void readGrid(const std::string& file, pugi::xml_node node) {
        const Element tileset(file, node);
        image = imageOf(file, node);
        transparentColor = transparentColorOf(file, node);
        tileSize = {static_cast<float>(tileset.integer("tilewidth", 1, maxSide)),
                    static_cast<float>(tileset.integer("tileheight", 1, maxSide))};
        margin = tileset.integer("margin", 0, maxSide);
        spacing = tileset.integer("spacing", 0, maxSide);
        columns = tileset.integer("columns", 0, maxSide);
        if (columns > 0) return;
        // Older versions of the editor leave the columns out, and some the image's width too: then the picture
        // tells, from the cache that will draw it.
        const pugi::xml_node picture = node.child("image");
        const float width = picture.attribute("width")
                                ? Element(file, picture).number("width")
                                : static_cast<float>(pictures().getTexture(image, transparentColor)->getWidth());
        // The last column has no spacing after it, so one is added back. For tiles of 32, a margin
        // of 1 and a spacing of 2, a width of 271 gives 272 / 34 = 8 columns; a leftover strip is
        // cut off by the rounding.
        columns = static_cast<int>((width - margin + spacing) / (tileSize.width + spacing));
        if (columns < 1) throw AssetError(file, "a tileset's image is narrower than its tiles");
    }

    void addToCollection(const std::string& file, pugi::xml_node node) {
        const Element tile(file, node);
        const Rect region{tile.number("x"), tile.number("y"), tile.number("width"), tile.number("height")};
        // A tile that gives no size gets no region. An id that appears twice keeps the later tile.
        collection[tile.integer("id", 0, tileNumberBits)] = {imageOf(file, node), transparentColorOf(file, node),
                                                             region.isEmpty() ? std::nullopt : std::optional(region),
                                                             offset};
    }

    Vec2 offset;
    std::string image;
    std::optional<Color> transparentColor;
    Size tileSize;
    float margin = 0;
    float spacing = 0;
    int columns = 0;
    std::map<std::uint32_t, Tmx::Tile> collection;
};

class Reader {
public:
    // Meant for a single `read`, which moves the map out. The file's name is held by reference and
    // must outlive the reader.
    explicit Reader(const std::string& file) : file(file) {}

    Tmx read() {
        const auto document = loadXML(file, "map");
        const auto root = document.document_element();
        readHeader(Element(file, root));
        for (const auto tileset : root.children("tileset")) readTileset(tileset);
        readLayers(root, Placement());
        return std::move(map);
    }

private:
    /// What a layer has from itself and from the groups around it.
    struct Placement {
        // Offsets add up from the outermost group inward, and y is already turned upward here.
        Vec2 offset{0, 0};
        float opacity = 1;
        int depth = 0;
    };

    void readHeader(const Element& root) {
        if (const std::string orientation = root.text("orientation"); orientation != "orthogonal") {
            throw AssetError(file, orientation.empty() ? "the map names no orientation; only orthogonal maps are read"
                                                       : "the map is " + orientation + ", not orthogonal");
        }
        if (root.number("infinite") != 0) throw AssetError(file, "infinite maps are not supported");
        map.columns = root.integer("width", 1, maxSide);
        map.rows = root.integer("height", 1, maxSide);
        map.tileSize = {static_cast<float>(root.integer("tilewidth", 1, maxSide)),
                        static_cast<float>(root.integer("tileheight", 1, maxSide))};
        // "left-up" sets both flags. "right-down" or a missing attribute leaves both false.
        map.drawnLeftward = root.text("renderorder").starts_with("left");
        map.drawnUpward = root.text("renderorder").ends_with("up");
    }

    void readTileset(pugi::xml_node node) {
        const Element element(file, node);
        const int first = element.integer("firstgid", 1, tileNumberBits);
        // `try_emplace` would silently keep the first of two tilesets with the same start, so the
        // clash is refused here.
        if (tilesets.contains(first)) throw AssetError(file, "two tilesets start at the same tile number");
        if (tilesets.size() == maxTilesets) throw AssetError(file, "the map has too many tilesets");
        if (element.text("source").empty()) {
            tilesets.try_emplace(first, file, node);
        } else {
            const std::string external = Files::beside(file, element.text("source"));
            // The loaded document is a temporary that lives until the end of this statement. That
            // is long enough, as the tileset copies what it needs and keeps no node.
            tilesets.try_emplace(first, external, loadXML(external, "tileset").document_element());
        }
    }

    void readLayers(pugi::xml_node group, const Placement& outer) {
        // The map itself is depth 0 and a group adds 1, so 16 nested groups are read and the 17th
        // throws. This also bounds the recursion.
        if (outer.depth > maxGroupDepth) throw AssetError(file, "groups are nested too deeply");
        for (const auto node : group.children()) {
            const Element element(file, node);
            // Being hidden counts as an opacity of 0, which the product below passes on to
            // everything inside a hidden group.
            const float opacity = element.number("visible", 1) != 0 ? element.number("opacity", 1) : 0;
            const Placement placement{outer.offset + element.offset("offsetx", "offsety"),
                                      outer.opacity * std::clamp(opacity, 0.0f, 1.0f), outer.depth + 1};
            const std::string_view kind = node.name();
            if (kind == "group") readLayers(node, placement);
            // Invisible tile layers are left out, and their cells are not even decoded. Object
            // groups below are read whether visible or not, since they carry data.
            if (kind == "layer" && placement.opacity > 0) readTileLayer(node, placement);
            if (kind == "objectgroup") {
                // Groups that share a name, or have none, gather their objects in one list.
                auto& objects = map.objectGroups[element.text("name")];
                for (const auto object : node.children("object")) objects.push_back(readObject(object, placement));
            }
        }
    }

    void readTileLayer(pugi::xml_node node, const Placement& placement) {
        // Widened before multiplying, so the product is not computed as an int.
        const auto count = static_cast<std::size_t>(map.columns) * map.rows;
        // Counts the layer about to be added: a map of 1000 by 1000 may have four visible tile
        // layers and throws at the fifth. One of 4096 by 4096 is over the limit with its first.
        if (count * (map.layers.size() + 1) > maxCellsInAllLayers) throw AssetError(file, "the map is too large");
        Tmx::Layer layer{.offset = placement.offset, .opacity = placement.opacity};
        layer.cells.reserve(count);
        for (const std::uint32_t cell : decodeCells(file, node, count)) layer.cells.push_back(tileIndex(cell));
        map.layers.push_back(std::move(layer));
    }

    // Gives the index of a cell's tile, adding the tile when the cell is first seen. The flags are
    // part of the key, so the cells 5, 5, 0x80000005 in a new map become 0, 0, 1: the flipped tile
    // has its own entry.
    int tileIndex(std::uint32_t cell) {
        constexpr std::size_t maxTiles = 65536;
        // A number of 0 is an empty cell, even if flags are set on it.
        if ((cell & tileNumberBits) == 0) return Tmx::noTile;
        // The current size is the index that a new tile will get; for a known cell it is ignored
        // and the stored index stays.
        const auto [entry, isNew] = tileIndices.try_emplace(cell, static_cast<int>(map.tiles.size()));
        if (isNew) {
            if (map.tiles.size() == maxTiles) throw AssetError(file, "the map has too many different tiles");
            Tmx::Tile& tile = map.tiles.emplace_back(findTile(cell & tileNumberBits));
            tile.transposed = cell & transposedBit;
            tile.flippedX = cell & flippedXBit;
            tile.flippedY = cell & flippedYBit;
        }
        return entry->second;
    }

    Tmx::Tile findTile(std::uint32_t number) const {
        // `upper_bound` finds the first tileset that starts after the number, so the one before it
        // is the owner. With starts at 1 and 101, tile 100 is id 99 of the first and tile 101 is
        // id 0 of the second. A number below the lowest start has no owner and throws, as does a
        // gap in a collection.
        if (const auto after = tilesets.upper_bound(number); after != tilesets.begin()) {
            const auto& [first, tileset] = *std::prev(after);
            if (auto tile = tileset.find(number - first)) return *tile;
        }
        throw AssetError(file, fmt::format("tile {} is in no tileset", number));
    }

    ValueMap readObject(pugi::xml_node node, const Placement& placement) const {
        const Element element(file, node);
        // A template would keep part of the object in another file, so it is refused rather than
        // read with values missing.
        if (node.attribute("template")) throw AssetError(file, "object templates are not supported");

        ValueMap object;
        object.set("id", element.text("id"));
        object.set("name", element.text("name"));
        // The object's kind may stand in either attribute; "class" wins when it is there, and the
        // result is called "type" in both cases.
        object.set("type", element.text(node.attribute("class") ? "class" : "type"));
        for (const auto property : node.child("properties").children("property")) {
            // A text of several lines is the element's content.
            object.set(property.attribute("name").value(),
                       property.attribute("value").as_string(property.child_value()));
        }

        // The file places a tile object by its bottom left, and any other by its top left.
        const float height = element.number("height");
        // Both ways lead to the bottom left corner, counted upward. On a map 320 high, a plain
        // object with y 64 and height 32 gives 320 - 32 - 64 = 224, and a tile object in the same
        // place has y 96 and gives 320 - 96 = 224.
        const float belowTop = map.rows * map.tileSize.height - (node.attribute("gid") ? 0 : height);
        const Vec2 corner = Vec2(0, belowTop) + element.offset("x", "y") + placement.offset;
        object.set("x", fmt::format("{}", corner.x));
        object.set("y", fmt::format("{}", corner.y));
        object.set("width", fmt::format("{}", element.number("width")));
        object.set("height", fmt::format("{}", height));
        return object;
    }

    const std::string& file;
    Tmx map;
    /// By their first tile number.
    std::map<std::uint32_t, Tileset> tilesets;
    std::unordered_map<std::uint32_t, int> tileIndices;
};

}  // namespace

Tmx Tmx::load(const std::string& file) {
    // The reader is a temporary, so nothing of the parsing state outlives this call except the map
    // that is moved out.
    return Reader(file).read();
}

}  // namespace engine
