#pragma once

#include <memory>

#include "framework/node_cb.h"
#include "framework/stage_game.h"
#include "versus/duel/duel_opponent.h"

/// An opponent's skill, reward and fee, and the button that starts the duel if the player can pay.
class DuelOpponentDetail final : public NodeCB {
public:
    enum Code { Close = 0, Fight = 1 };

    DuelOpponentDetail(engine::Size size, DuelOpponent* opponent);

    DuelOpponent* getOpponent() const { return opponent; }

private:
    void addSkill(engine::Vec2 at);

    DuelOpponent* opponent;
};

/// Where the player picks the next of the nine opponents of a round.
class Duel final : public StageGame {
public:
    /// `Leaderboard` comes with the duels' total score.
    enum Code { Back = 0, MatchPaid = 1, NextRound = 2, Leaderboard = 4 };

    Duel();

    /// The one whose details were opened last; null before any.
    const std::shared_ptr<DuelOpponent>& getSelectedOpponent() const { return selectedOpponent; }

    void onKeyDown(engine::KeyCode key) override;

private:
    void addTopBar();
    void createContent();
    static bool isRoundWon();
    void addNextRoundButton();
    void showDetail(std::shared_ptr<DuelOpponent> opponent);
    void hideDetail();

    std::shared_ptr<DuelOpponent> selectedOpponent;
    DuelOpponentDetail* detail = nullptr;
};
