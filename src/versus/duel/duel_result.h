#pragma once

#include "framework/node_cb.h"
#include "versus/duel/duel_screen.h"

/// Closes a duel. As it opens it pays the reward or refunds the fee, and strikes a beaten opponent off the round.
class DuelScreen::DuelScreenResult final : public NodeCB {
public:
    /// `ShareTapped` comes with the badge's friend.
    enum Code { Confirmed = 1, ShareTapped = 2 };

    DuelScreenResult(float width, float height, int humanPoints, int cpuPoints, int reward,
                     const DuelOpponent* opponent);

    void update(float dt) override { delayer.update(dt); }

private:
    static void recordWinOver(FriendId id);
    void pay(int coins, engine::Vec2 at);
    void addShareBadge(engine::Vec2 at);

    Delayer delayer;
};
