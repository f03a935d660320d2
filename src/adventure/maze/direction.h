#pragma once

#include <array>

#include "engine/geometry.h"

enum Direction : int { NoDirection = -1, North = 0, East = 1, South = 2, West = 3 };

inline constexpr std::array allDirections{North, East, South, West};

/// One unit that way; north is up the screen.
inline engine::Vec2 stepOf(Direction direction) {
    return {(direction == East) - (direction == West), (direction == North) - (direction == South)};
}

/// The side of a maze's cell, in map pixels.
inline constexpr float cellSize = 64;
