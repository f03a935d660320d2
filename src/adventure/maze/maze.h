#pragma once

#include <map>
#include <memory>
#include <vector>

#include "adventure/maze/cell.h"
#include "adventure/maze/turn.h"

/// The rules of a level's maze: which cells can be walked, where the hero stops, and what the blocks close. It owns
/// the turns. Turns and blocks are kept by cell, so that a walk never looks at the far ones.
class Maze {
public:
    Maze() = default;
    /// A cell is walkable when its centre lies in one of the rectangles, which are measured in tiles.
    Maze(engine::Size mapSize, engine::Size tileSize, const std::vector<engine::Rect>& path);

    static bool isInside(float x, float y, const std::vector<engine::Rect>& rectangles);
    bool isPath(int x, int y) const;
    bool isInsideBlock(int x, int y) const;
    /// Walkable and free of blocks.
    bool isPath2(int x, int y) const { return isPath(x, y) && !isInsideBlock(x, y); }

    // Building. Of two turns in one cell, the hero meets the one that was added first.
    template <class T>
    T* addTurn(std::unique_ptr<T> turn) {
        const Cell cell = Cell::at(turn->getPosition());
        return static_cast<T*>(turns.emplace(cell, std::move(turn))->second.get());
    }
    /// Opens the turn on the sides where the path goes on.
    void openOntoPath(Turn& turn) const;
    /// Gives every corner, junction and dead end its turn.
    void addPathTurns();
    /// The sprite stands at its cell's centre, tagged with the id by which turns own it.
    void addBlock(const engine::NodePtr& sprite) { blocks.emplace(Cell::at(sprite->getPosition()), sprite); }
    /// Last: hands each turn the blocks of its id, and lets the blocks close the way.
    void connectBlocks();

    // Playing.
    enum class Here { Skip, Count };
    /// The nearest turn straight ahead that is not disabled; null for none.
    Turn* findTurnAhead(engine::Vec2 from, Direction direction, Here here = Here::Skip) const;
    /// The turn of the cell at that point, for a hero who stands there. A cell without one gets a stop.
    Turn& getStopAt(engine::Vec2 position);
    /// Takes away the blocks that the turn owns. All the stops beside blocks are deleted and made anew.
    void removeBlocks(const Turn& turn);
    /// Deletes it.
    void removeTurn(const Turn* turn);

private:
    void checkTurn(int x, int y);
    void updateBlocks();
    /// Opens the turns around that cell, except where a block closes them.
    void refreshDirectionsAround(Cell cell);
    static void setDisabledirection(Turn& turn, engine::Vec2 offset);
    void findTurnBlocks();
    Turn* addTurnBlock(int x, int y);
    Turn* findTurnIn(int x, int y, bool disabled) const;
    engine::Vec2 centerOf(int x, int y) const;

    int columns = 0;
    int rows = 0;
    engine::Size tileSize;
    std::vector<bool> pathGrid;
    std::multimap<Cell, std::unique_ptr<Turn>> turns;
    std::vector<const Turn*> blockTurns;
    std::multimap<Cell, engine::NodePtr> blocks;
};
