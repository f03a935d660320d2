/*
 * Works out which ways lead out of a turn: a side counts only if it opens onto the path and is not
 * closed for now.
 */
#include "adventure/maze/turn.h"

#include <algorithm>

namespace {

bool isDirection(Direction direction) {
    // Keeps other values from indexing the four openings.
    return direction >= North && direction <= West;
}

}  // namespace

Turn::Turn(engine::Vec2 position, bool n, bool e, bool s, bool w)
    : position(position),
      openings{n, e, s, w},
      cellX(static_cast<int>(position.x / cellSize)),
      cellY(static_cast<int>(position.y / cellSize)) {}

bool Turn::allowDir(Direction direction) const {
    return isDirection(direction) && openings[direction] && !disabledDirections.contains(direction);
}

Direction Turn::getOppositeDir(Direction direction) {
    // East is 1, and (1 + 2) % 4 gives 3, West.
    return isDirection(direction) ? static_cast<Direction>((direction + 2) % 4) : North;
}

Direction Turn::getWalkThru(Direction walking) const {
    // Without a walking direction, South is taken as the way back and is not returned.
    const Direction back = isDirection(walking) ? getOppositeDir(walking) : South;
    for (const Direction way : allDirections) {
        if (way != back && allowDir(way)) return way;
    }
    return NoDirection;
}

int Turn::countWays() const {
    return static_cast<int>(std::ranges::count_if(allDirections, [this](Direction way) { return allowDir(way); }));
}
