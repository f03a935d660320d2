#pragma once

#include <array>
#include <set>
#include <vector>

#include "adventure/maze/direction.h"
#include "engine/scene/node.h"

/// A point of the maze, at the centre of a cell, where the hero may stop or change direction. Between two turns he
/// walks in a straight line.
class Turn {
public:
    enum class Type { Plain = 0, Examiner = 1, CoinGate = 2, VideoGate = 3, BesideBlock = 4 };

    explicit Turn(engine::Vec2 position, bool n = false, bool e = false, bool s = false, bool w = false);
    virtual ~Turn() = default;
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

    engine::Vec2 getPosition() const { return position; }
    int getCellX() const { return cellX; }
    int getCellY() const { return cellY; }
    void setCell(int x, int y) { cellX = x, cellY = y; }
    Type getType() const { return type; }
    void setType(Type value) { type = value; }
    /// A disabled turn no longer stops the hero.
    bool isDisable() const { return disabled; }
    void setDisable() { disabled = true; }

    // The sides that open onto the path.
    void setOpening(Direction side, bool open) { openings[side] = open; }
    void setN(bool open) { setOpening(North, open); }
    void setE(bool open) { setOpening(East, open); }
    void setS(bool open) { setOpening(South, open); }
    void setW(bool open) { setOpening(West, open); }

    // The sides that are closed for now, by a block or a gate.
    void addDisableDirection(Direction direction) { disabledDirections.insert(direction); }
    void removeDisableDirection(Direction direction) { disabledDirections.erase(direction); }
    void clearDisableDirection() { disabledDirections.clear(); }

    bool allowDir(Direction direction) const;
    bool isJunction() const { return countWays() >= 3; }
    bool isDeadEnd() const { return countWays() == 1; }
    /// North for anything that is no direction.
    static Direction getOppositeDir(Direction direction);
    /// The first way on that does not lead back, or `NoDirection`.
    Direction getWalkThru(Direction walking) const;

    // The barriers that go when this turn is passed.
    int getBlockId() const { return blockId; }
    void setBlockId(int id) { blockId = id; }
    void addBlock(engine::NodePtr sprite) { blocks.push_back(std::move(sprite)); }
    const std::vector<engine::NodePtr>& getBlocks() const { return blocks; }

    virtual void onHeroEnter(Direction /*walking*/) {}
    virtual void onHeroExit(Direction /*walking*/) {}

private:
    int countWays() const;

    Type type = Type::Plain;
    bool disabled = false;
    engine::Vec2 position;
    std::array<bool, 4> openings;
    std::set<Direction> disabledDirections;
    std::vector<engine::NodePtr> blocks;
    int cellX;
    int cellY;
    int blockId = -1;
};
