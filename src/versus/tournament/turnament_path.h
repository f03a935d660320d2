#pragma once

#include <deque>
#include <vector>

#include "core/items/cast.h"
#include "engine/scene/node.h"

/// The tournament's bracket as a graph: every point leads to the next one towards the final. The players start on
/// the points 1 to 10, and each match stands on the point where its contestants' ways meet.
class TurnamentPath {
public:
    static constexpr int none = -1;

    struct TPoint {
        const TPoint* next = nullptr;
        int round;
        int id;
        int nextId;
        FriendId playerId = none;
        int x;
        int y;
        int matchId;
    };

    TurnamentPath() = default;
    TurnamentPath(const TurnamentPath&) = delete;
    TurnamentPath& operator=(const TurnamentPath&) = delete;

    void addPoint(int id, int x, int y, int round, int nextId, int matchId);
    /// Links the points. False when they lead round in a circle, and the graph must not be used then.
    bool build();
    /// Null for none.
    TPoint* getPointById(int id);
    void setPlayerId(int pointId, FriendId playerId);

    /// (0, 0) for none.
    engine::Vec2 getMatchLocation(int matchId) const;
    /// Whether the way on from `from` passes `to`.
    static bool isConnected(const TPoint* from, const TPoint* to);
    /// `playerA` is the one in the lower slot; either is `none` when nobody is found.
    void getMatchPlayersId(int matchId, const std::vector<FriendId>& seating, const std::vector<FriendId>& eliminated,
                           FriendId& playerA, FriendId& playerB) const;

    /// Draws each player's way, up to its first point beyond that round.
    void drawPath(const std::vector<FriendId>& playerIds, int round, engine::Node* node);
    void drawLines(const std::vector<const TPoint*>& chain);

private:
    const TPoint* findLast(int TPoint::*field, int value) const;

    std::deque<TPoint> points;
    engine::Node* lineNode = nullptr;
};
