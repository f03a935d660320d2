/*
 * Turns rectangles into a grid of walkable cells, puts turns where the hero must stop or choose,
 * and closes the sides that blocks bar. Path, turns and blocks go in first; `connectBlocks` then
 * links them and adds a stop on each path cell beside a block that lacks an active turn. In play,
 * `findTurnAhead` searches the turns cell by cell, and removing blocks reopens their surroundings
 * and rebuilds those stops. The raw pointers in `blockTurns` refer to turns owned by the `turns`
 * map, so both must change together.
 */
#include "adventure/maze/maze.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace engine;

namespace {

/// Visits what a cell and the eight around it hold.
template <class Map, class Visit>
void forEachAround(const Map& byCell, Cell cell, Visit visit) {
    forEachBetween(byCell, {cell.x - 1, cell.y - 1}, {cell.x + 1, cell.y + 1}, visit);
}

/// Takes that node or turn out of a multimap by cell, if it is still there.
template <class Map, class T>
void eraseFrom(Map& byCell, const T* wanted) {
    // The key is computed from the current position, so `wanted` must still be alive and must not
    // have left its cell since it was added.
    const auto [first, last] = byCell.equal_range(Cell::at(wanted->getPosition()));
    const auto found = std::find_if(first, last, [&](const auto& entry) { return entry.second.get() == wanted; });
    if (found != last) byCell.erase(found);
}

float lengthOf(Vec2 offset) {
    return std::hypot(offset.x, offset.y);
}

}  // namespace

Maze::Maze(Size mapSize, Size tileSize, const std::vector<Rect>& path)
    : columns(static_cast<int>(mapSize.width)),
      rows(static_cast<int>(mapSize.height)),
      tileSize(tileSize),
      pathGrid(static_cast<std::size_t>(columns) * rows) {
    for (const Rect& rectangle : path) {
        const Rect part = rectangle.intersection({0, 0, mapSize.width, mapSize.height});
        // Written as a negation so that a NaN size is skipped too.
        if (!(part.width >= 0 && part.height >= 0)) continue;
        const std::vector only{rectangle};
        for (float y = std::floor(part.y); y < part.top(); ++y) {
            for (float x = std::floor(part.x); x < part.right(); ++x) {
                // The loop covers every cell the rectangle touches, and the centre decides. A
                // rectangle from x = 0.6 to 2.4 visits columns 0, 1 and 2 but keeps only column 1,
                // whose centre is 1.5.
                if (x < mapSize.width && y < mapSize.height && isInside(x + 0.5f, y + 0.5f, only)) {
                    pathGrid[static_cast<std::size_t>(y) * columns + static_cast<std::size_t>(x)] = true;
                }
            }
        }
    }
}

bool Maze::isInside(float x, float y, const std::vector<Rect>& rectangles) {
    return std::ranges::any_of(rectangles, [&](const Rect& rectangle) { return rectangle.contains({x, y}); });
}

bool Maze::isPath(int x, int y) const {
    // The bounds come before the index, so callers may ask about neighbours beyond the edge of the
    // map.
    return x >= 0 && y >= 0 && x < columns && y < rows && pathGrid[static_cast<std::size_t>(y) * columns + x];
}

bool Maze::isInsideBlock(int x, int y) const {
    const auto [first, last] = blocks.equal_range(Cell::at(centerOf(x, y)));
    return std::any_of(first, last,
                       [&](const auto& entry) { return lengthOf(entry.second->getPosition() - centerOf(x, y)) < 5; });
}

void Maze::openOntoPath(Turn& turn) const {
    for (const Direction way : allDirections) {
        const Cell next = Cell::at(turn.getPosition()).towards(way);
        turn.setOpening(way, isPath(next.x, next.y));
    }
}

void Maze::addPathTurns() {
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) checkTurn(x, y);
    }
}

void Maze::checkTurn(int x, int y) {
    if (!isPath(x, y)) return;
    const bool n = isPath(x, y + 1), e = isPath(x + 1, y), s = isPath(x, y - 1), w = isPath(x - 1, y);
    // A corridor with only n and s set gets no turn, nor does a lone cell. A corner, a dead end or
    // a three-way junction makes one of the pairs differ, and the last term catches the full
    // crossing.
    const bool isStraightOrAlone = n == s && e == w && !(n && e);
    if (!isStraightOrAlone) addTurn(std::make_unique<Turn>(centerOf(x, y), n, e, s, w));
}

// Run this once: a second call would append the same blocks to their turns again. Several turns
// may share an id, and each then holds the same blocks.
void Maze::connectBlocks() {
    std::map<int, std::vector<NodePtr>> blocksById;
    for (const auto& [cell, block] : blocks) blocksById[block->getTag()].push_back(block);
    for (const auto& [cell, turn] : turns) {
        if (turn->getBlockId() <= 0) continue;
        for (const auto& block : blocksById[turn->getBlockId()]) turn->addBlock(block);
    }
    updateBlocks();
}

Turn* Maze::findTurnAhead(Vec2 from, Direction direction, Here here) const {
    const Vec2 step = stepOf(direction);
    const Rect map{0, 0, static_cast<float>(columns) * tileSize.width, static_cast<float>(rows) * tileSize.height};
    Turn* nearest = nullptr;
    float nearestDistance = 0;
    const auto consider = [&](const std::unique_ptr<Turn>& turn) {
        // Exact comparisons hold, because turns lie on cell centres and the hero moves in whole pixels.
        const Vec2 offset = turn->getPosition() - from;
        const float distance = offset.x * step.x + offset.y * step.y;
        // The offset must equal its own projection on the step. Going East with step (1, 0), an
        // offset of (160, 0) passes with distance 160, while (160, 20) projects to (160, 0) and is
        // rejected.
        const bool isAhead = offset == step * distance && (distance > 0 || (distance == 0 && here == Here::Count));
        // The strict comparison keeps the earlier turn when two are equally far.
        if (isAhead && !turn->isDisable() && (!nearest || distance < nearestDistance)) {
            nearest = turn.get();
            nearestDistance = distance;
        }
    };
    if (direction == NoDirection) return nullptr;
    // Cells are visited in walking order, so the first one with a match holds the nearest turn and
    // the search can end there.
    for (Cell cell = Cell::at(from); !nearest && map.contains(Vec2{cell.x, cell.y} * cellSize);
         cell = cell.towards(direction)) {
        forEachBetween(turns, cell, cell, consider);
    }
    return nearest;
}

// An active turn is preferred over a disabled one. A stop made here lasts only until the next
// `updateBlocks`, so don't keep the reference beyond that.
Turn& Maze::getStopAt(Vec2 position) {
    const auto [x, y] = Cell::at(position);
    for (const bool disabled : {false, true}) {
        if (Turn* turn = findTurnIn(x, y, disabled)) return *turn;
    }
    return *addTurnBlock(x, y);
}

void Maze::removeBlocks(const Turn& turn) {
    for (const auto& block : turn.getBlocks()) {
        block->removeFromParent();
        eraseFrom(blocks, block.get());
        // The block must be out of the map by now, or it would close the same sides again.
        // `updateBlocks` refreshes only around the blocks that remain, so the freed surroundings
        // are done here. The turn's own list keeps the block alive meanwhile.
        refreshDirectionsAround(Cell::at(block->getPosition()));
    }
    updateBlocks();
}

void Maze::removeTurn(const Turn* turn) {
    // Otherwise the next `updateBlocks` would read a deleted turn through this list.
    std::erase(blockTurns, turn);
    eraseFrom(turns, turn);
}

void Maze::updateBlocks() {
    // The old stops go first, because `findTurnBlocks` skips cells that already have an active
    // turn and would leave their outdated openings in place.
    for (const Turn* stop : std::exchange(blockTurns, {})) eraseFrom(turns, stop);
    for (const auto& [cell, block] : blocks) refreshDirectionsAround(cell);
    findTurnBlocks();
}

void Maze::refreshDirectionsAround(Cell cell) {
    forEachAround(turns, cell, [this](const auto& turn) {
        // Everything is cleared and then worked out again from all blocks nearby, so removing one
        // block doesn't reopen a side that another still closes.
        turn->clearDisableDirection();
        forEachAround(blocks, Cell::at(turn->getPosition()), [&](const NodePtr& block) {
            const Vec2 offset = block->getPosition() - turn->getPosition();
            if (lengthOf(offset) < 70) setDisabledirection(*turn, offset);
        });
    });
}

// A block off both axes closes two sides: an offset of (40, -40) is about 57 long, under the limit
// of 70, and closes South and East.
void Maze::setDisabledirection(Turn& turn, Vec2 offset) {
    if (offset.y != 0) turn.addDisableDirection(offset.y > 0 ? North : South);
    if (offset.x != 0) turn.addDisableDirection(offset.x > 0 ? East : West);
}

void Maze::findTurnBlocks() {
    for (const auto& [cell, block] : blocks) {
        for (const Direction way : allDirections) {
            // A passed examiner or gate stops nobody, so it cannot stand in for the stop.
            const auto [x, y] = cell.towards(way);
            if (isPath(x, y) && !findTurnIn(x, y, false)) addTurnBlock(x, y);
        }
    }
}

Turn* Maze::addTurnBlock(int x, int y) {
    // A blocked side is left out of the openings, not added to the disabled directions, so
    // clearing those can't open it. That is why stops are rebuilt when blocks go.
    Turn* stop = addTurn(std::make_unique<Turn>(centerOf(x, y), isPath2(x, y + 1), isPath2(x + 1, y), isPath2(x, y - 1),
                                                isPath2(x - 1, y)));
    stop->setType(Turn::Type::BesideBlock);
    blockTurns.push_back(stop);
    return stop;
}

Turn* Maze::findTurnIn(int x, int y, bool disabled) const {
    const auto [first, last] = turns.equal_range({x, y});
    const auto found =
        std::find_if(first, last, [&](const auto& entry) { return entry.second->isDisable() == disabled; });
    return found == last ? nullptr : found->second.get();
}

Vec2 Maze::centerOf(int x, int y) const {
    // With tiles of 80, cell (2, 3) has its centre at (200, 280).
    return (Vec2{x, y} + 0.5f) * Vec2{tileSize.width, tileSize.height};
}
