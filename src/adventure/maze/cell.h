#pragma once

#include <compare>

#include "adventure/maze/direction.h"

/// A square of a maze, counted from the bottom left.
struct Cell {
    static Cell at(engine::Vec2 position) {
        return {static_cast<int>(position.x / cellSize), static_cast<int>(position.y / cellSize)};
    }

    Cell towards(Direction way) const {
        return {x + static_cast<int>(stepOf(way).x), y + static_cast<int>(stepOf(way).y)};
    }
    auto operator<=>(const Cell&) const = default;

    int x = 0;
    int y = 0;
};

/// Calls `visit` for what a multimap by cell holds in the box between two corners, both included.
template <class Map, class Visit>
void forEachBetween(const Map& byCell, Cell low, Cell high, Visit visit) {
    for (int x = low.x; x <= high.x; ++x) {
        const auto end = byCell.upper_bound({x, high.y});
        for (auto entry = byCell.lower_bound({x, low.y}); entry != end; ++entry) visit(entry->second);
    }
}
