/*
 * Keeps the bracket as points that each know the id of the next one, and answers questions by
 * walking from point to point. The points are added first, then build turns the ids into pointers;
 * before that, each way is one point long. Players are then put on points, and the match lookup
 * and the drawing both start from a player's last point. The walks end only at a null next, so
 * they rely on build having returned true.
 */
#include "versus/tournament/turnament_path.h"

#include <algorithm>
#include <cstdlib>

#include "engine/render/pictures.h"
#include "engine/scene/sprite.h"

using namespace engine;

void TurnamentPath::addPoint(int id, int x, int y, int round, int nextId, int matchId) {
    points.push_back({.round = round, .id = id, .nextId = nextId, .x = x, .y = y, .matchId = matchId});
}

// A next id below 1 ends the way, and so does an id that no point has, since the lookup gives
// null. With three points, 1 to 2 to 3 reaches null on the third step, while 1 to 2 to 1 still
// stands on a point after it and makes the result false.
bool TurnamentPath::build() {
    for (TPoint& point : points) point.next = point.nextId >= 1 ? getPointById(point.nextId) : nullptr;
    // A way with more steps than there are points has come by one of them twice.
    return std::ranges::all_of(points, [this](const TPoint& start) {
        const TPoint* point = &start;
        for (std::size_t steps = 0; point && steps < points.size(); ++steps) point = point->next;
        return point == nullptr;
    });
}

TurnamentPath::TPoint* TurnamentPath::getPointById(int id) {
    const auto found = std::ranges::find(points, id, &TPoint::id);
    return found == points.end() ? nullptr : &*found;
}

void TurnamentPath::setPlayerId(int pointId, FriendId playerId) {
    if (TPoint* point = getPointById(pointId)) point->playerId = playerId;
}

Vec2 TurnamentPath::getMatchLocation(int matchId) const {
    // Takes the first point with this match id, whereas getMatchPlayersId takes the last one
    // added.
    const auto found = std::ranges::find(points, matchId, &TPoint::matchId);
    return found == points.end() ? Vec2{0, 0} : Vec2{found->x, found->y};
}

bool TurnamentPath::isConnected(const TPoint* from, const TPoint* to) {
    // The walk starts one point further on, so a point is not connected to itself. A null target
    // is never met and gives false.
    for (const TPoint* point = from->next; point; point = point->next) {
        if (point == to) return true;
    }
    return false;
}

void TurnamentPath::getMatchPlayersId(int matchId, const std::vector<FriendId>& seating,
                                      const std::vector<FriendId>& eliminated, FriendId& playerA,
                                      FriendId& playerB) const {
    playerA = playerB = none;
    // Null when no point has this match id; isConnected then turns everyone down and both players
    // stay none.
    const TPoint* match = findLast(&TPoint::matchId, matchId);
    for (const FriendId id : seating) {
        // A player can stand on several points as he advances. The one added last counts, so a
        // player who already stands on the match's point or beyond it is not found for that match.
        const TPoint* slot = findLast(&TPoint::playerId, id);
        if (slot && std::ranges::count(eliminated, id) == 0 && isConnected(slot, match))
            (playerA == none ? playerA : playerB) = id;
    }
}

void TurnamentPath::drawPath(const std::vector<FriendId>& playerIds, int round, Node* node) {
    lineNode = node;
    for (const FriendId id : playerIds) {
        std::vector<const TPoint*> chain;
        for (const TPoint* point = findLast(&TPoint::playerId, id); point; point = point->next) {
            chain.push_back(point);
            // The point beyond the round is already in the chain when the loop ends, so the line
            // reaches it. With rounds 0, 1, 2, 3 and round 1, the chain ends at the point of round
            // 2. The size check grants at least one piece to a player who already stands beyond
            // the round.
            if (chain.size() > 1 && point->round > round) break;
        }
        drawLines(chain);
    }
}

void TurnamentPath::drawLines(const std::vector<const TPoint*>& chain) {
    // Each piece reaches this far past both its ends, which fills the corners.
    constexpr int overhang = 3;
    const float thickness = pictures().get("images/line.png").size.height;
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const TPoint& from = *chain[i - 1];
        const TPoint& to = *chain[i];
        // 1 for up, -1 for down and 0 for level. A piece that rises or falls ignores x, so
        // neighbouring points have to share a row or a column, and a level piece has to run to the
        // right.
        const int rise = (to.y > from.y) - (to.y < from.y);
        // From (100, 50) to (180, 50) the piece is 86 long and starts at x 97. From y 50 down to y
        // 20 it is 36 long, starts at y 53 and is turned by 90 degrees around its left end.
        const int length = (rise == 0 ? to.x - from.x : std::abs(to.y - from.y)) + 2 * overhang;
        const Vec2 start = rise == 0 ? Vec2{from.x - overhang, from.y} : Vec2{from.x, from.y - rise * overhang};
        lineNode
            ->add(NineSlice::create("images/line.png", {3, 3, 2, 2}, {static_cast<float>(length), thickness}), start,
                  anchor::left)
            ->setRotation(static_cast<float>(-90 * rise));
    }
}

const TurnamentPath::TPoint* TurnamentPath::findLast(int TPoint::*field, int value) const {
    // Searching backwards makes the point added last win when several hold the same value.
    const auto found = std::ranges::find(points.rbegin(), points.rend(), value, field);
    return found == points.rend() ? nullptr : &*found;
}
