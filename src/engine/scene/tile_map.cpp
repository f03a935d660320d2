/*
 * Draws the visible part of a tile map, layer by layer. The constructor turns each tile of the
 * loaded map into a ready texture, texture corners and target box, and measures how far tiles
 * stick out of their cells. For each layer, draw calls drawLayer, which has collectVisible fill a
 * shared list with the tiles in view, may sort that list to save batches, and sends it to the
 * canvas. The list points into the prepared tiles, so these must not grow or move after
 * construction.
 */
#include "engine/scene/tile_map.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/platform/errors.h"
#include "engine/render/pictures.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

Canvas::Corners orientedCorners(const Rect& region, const Tmx::Tile& tile) {
    auto corners = Canvas::cornersOf(region);
    auto& [bottomLeft, bottomRight, topRight, topLeft] = corners;
    // Transposing mirrors the picture across the diagonal from top left to bottom right. It has to
    // come before the flips, since the other order would give a different orientation.
    if (tile.transposed) std::swap(bottomLeft, topRight);
    if (tile.flippedX) corners = {bottomRight, bottomLeft, topLeft, topRight};
    if (tile.flippedY) std::ranges::reverse(corners);
    return corners;
}

/// The cells from `first` to before `end` along one axis.
struct Span {
    // A partly covered cell counts as a whole one: from 35 to 100 with cells of 32 gives first 1
    // and end 4, which are cells 1, 2 and 3.
    Span(float from, float to, float cellSize, int count)
        : first(limited(std::floor(from / cellSize), count)), end(limited(std::ceil(to / cellSize), count)) {}

    int size() const { return end - first; }
    int at(int step, bool ascending) const { return ascending ? first + step : end - 1 - step; }
    // The limit is applied while the value is still a float, so a far-off view cannot overflow the
    // conversion to int.
    static int limited(float cell, int count) { return cell > 0 ? static_cast<int>(std::min<float>(cell, count)) : 0; }

    int first;
    int end;
};

bool isOneTexelPerPixel(const Transform& toWorld, float pixelScale) {
    return toWorld.isUpright() && toWorld.xAxis.x * pixelScale == 1 && toWorld.yAxis.y * pixelScale == 1;
}

}  // namespace

TileMap::TileMap(const std::string& file) : file(file), map(Tmx::load(file)) {
    const Size cell = map.tileSize;
    for (const Tmx::Tile& source : map.tiles) {
        Tile& tile = tiles.emplace_back(prepare(source));
        const Rect& box = tile.target;
        // The largest overshoot over the four sides, zero or less when the tile stays inside. A
        // tile of 32 by 48 without offset in a cell of 32 by 32 gives 16.
        const float beyond = std::max({-box.left(), -box.bottom(), box.right() - cell.width, box.top() - cell.height});
        tile.keepsToCell = beyond <= 0;
        overhang = std::max(overhang, beyond);
    }
    setContentSize({map.columns * cell.width, map.rows * cell.height});
}

TileMap::Tile TileMap::prepare(const Tmx::Tile& source) const {
    const auto texture = pictures().getTexture(source.image, source.transparentColor);
    const Rect region = source.region.value_or(SpriteFrame::whole(texture).rect);
    if (!texture->contains(region)) throw AssetError(file, "a tile lies outside " + source.image);
    const Rect inner{region.x + 0.5f, region.y + 0.5f, region.width - 1, region.height - 1};
    Rect target{source.offset.x, source.offset.y, region.width, region.height};
    // A transposed tile shows its picture on its side, so 32 by 48 texels fill a box of 48 by 32.
    if (source.transposed) std::swap(target.width, target.height);
    return {texture, orientedCorners(region, source), orientedCorners(inner, source), target,
            texture->isOpaque(region)};
}

const std::vector<ValueMap>& TileMap::getObjectGroup(const std::string& name) const {
    const auto found = map.objectGroups.find(name);
    if (found == map.objectGroups.end()) throw AssetError(file, "there is no object group \"" + name + "\"");
    return found->second;
}

void TileMap::draw(Canvas& canvas, const Transform& toWorld, Color tint) {
    for (const Tmx::Layer& layer : map.layers) {
        Color layerTint = tint;
        layerTint.a = static_cast<std::uint8_t>(std::lround(tint.a * layer.opacity));
        drawLayer(layer, canvas, canvas.snap(toWorld * Transform::place(layer.offset)), layerTint);
    }
}

void TileMap::collectVisible(const Tmx::Layer& layer, const Rect& view) {
    const Size cell = map.tileSize;
    // Widened by the overhang, because a tile can reach into the view from a cell outside it. The
    // intersection test below then drops those that do not.
    const Span columns(view.left() - overhang, view.right() + overhang, cell.width, map.columns);
    const Span rows(view.bottom() - overhang, view.top() + overhang, cell.height, map.rows);

    visibleTiles.clear();
    for (int rowStep = 0; rowStep < rows.size(); ++rowStep) {
        const int row = rows.at(rowStep, map.drawnUpward);
        for (int columnStep = 0; columnStep < columns.size(); ++columnStep) {
            const int column = columns.at(columnStep, !map.drawnLeftward);
            // The file's cells start with the top row, while row counts from the bottom: with 10
            // rows, row 0 reads the last stored row, 9.
            const int index = layer.cells[(map.rows - 1 - row) * map.columns + column];
            if (index == Tmx::noTile) continue;
            Rect target = tiles[index].target;
            target.x += column * cell.width;
            target.y += row * cell.height;
            if (!target.intersection(view).isEmpty()) visibleTiles.push_back({&tiles[index], target});
        }
    }
}

void TileMap::drawLayer(const Tmx::Layer& layer, Canvas& canvas, const Transform& toWorld, Color tint) {
    collectVisible(layer, toWorld.inverse().bounds(canvas.getArea()));

    // Tiles that keep to their cells can go in any order, so each kind makes one batch. Others keep their order,
    // and are all blended rather than break the batch at every other tile.
    const bool anyOrder = std::ranges::all_of(visibleTiles, [](const auto& each) { return each.tile->keepsToCell; });
    if (anyOrder) {
        // The opaque ones first: the canvas would add them to a blended batch that is already open.
        std::ranges::sort(visibleTiles, {},
                          [](const auto& each) { return std::pair(each.tile->texture.get(), !each.tile->opaque); });
    }

    // At exactly one texel per pixel the full region can be drawn. At any other scale filtering
    // would mix in neighbouring tiles, so the inset corners are used.
    const bool exact = isOneTexelPerPixel(toWorld, canvas.getPixelScale());
    for (const auto& [tile, target] : visibleTiles) {
        // Blending is skipped for opaque tiles, but a tint with alpha below 255 makes even those
        // see-through.
        canvas.quad(*tile->texture, exact ? tile->texels : tile->innerTexels, toWorld, target, tint,
                    anyOrder && tile->opaque && tint.a == 255);
    }
}

}  // namespace engine
