#pragma once

#include <string>

#include "core/items/cast.h"
#include "engine/scene/node.h"

/// A computer opponent: the terms of a duel against him in the saved round, and his card in the opponent choice,
/// centred on its position. The node's name is his.
class DuelOpponent final : public engine::Node {
public:
    /// One who is not `available` has been beaten in this round.
    DuelOpponent(FriendId id, bool available);

    FriendId getID() const { return id; }
    int getCost() const { return cost; }
    int getReward() const { return 2 * cost; }
    QuestionType getQuestionType() const { return Campuran; }
    /// His skill, from 0 to 0.9.
    float getIQ() const { return iq; }
    const std::string& getPhoto() const { return photo; }

private:
    FriendId id;
    int cost;
    float iq;
    std::string photo;
};
