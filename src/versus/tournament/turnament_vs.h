#pragma once

#include <array>
#include <vector>

#include "core/questions/database_entry.h"
#include "engine/ui/button.h"
#include "framework/stage_game.h"
#include "versus/tournament/turnament_char.h"

class GTimer;

/// One match of the tournament. Two players, of whom either or neither is the human, answer in turn. The result goes
/// into the save; a draw stores nothing, so the match is played again. The back key does nothing here.
class TurnamentVS final : public StageGame {
public:
    enum Code { Finished = 1 };

    /// The human answers the first half of the questions.
    TurnamentVS(int matchId, FriendId playerA, FriendId playerB, Questions questions);

private:
    struct Side {
        TurnamentChar* player;
        TurnamentScoreBox* scoreBox;
    };

    Side addSide(FriendId id, float inward);
    void checkPlayerOrder();
    void showNextQuestion();
    void createButtons();
    void createCounter();
    void setButtonsEnables(bool enabled);
    void addTimer();
    void removeTimer();
    void cpuThink(const TurnamentChar* player);
    void onCpuAnswer();
    void onTimeUp();
    void checkAnswer(int answer);
    void checkIfAboutToDraw();
    void completed();
    void present(const Side& side, engine::Vec2 feet);

    int matchId;
    Questions questions;
    Question question;
    int nextQuestion = 0;
    std::array<Side, 2> sides{};
    TurnamentChar* activePlayer = nullptr;

    engine::Rect box;
    engine::Label* questionText;
    engine::Node* buttonHolder;
    engine::Node* progressHolder;
    std::vector<engine::Button*> answerButtons;
    engine::Node* humanTag = nullptr;
    engine::Node* marker = nullptr;
    GTimer* timer = nullptr;
};
