#pragma once

#include <memory>

#include "core/questions/database_entry.h"
#include "framework/stage_game.h"
#include "frontend/ui/counters.h"
#include "versus/duel/duel_opponent.h"

class GTimer;

/// One duel. For each question the player decides whether to take it or to hand it to the opponent, and then the
/// question is played. The back key does nothing here.
class DuelScreen final : public StageGame {
public:
    /// `QuestionsWanted` comes with the `QuestionType`.
    enum Code { Leave = 0, QuestionsWanted = 1, Won = 2, ShareWanted = 3 };

    class Player;
    class Question;
    class DuelScreenResult;

    explicit DuelScreen(std::shared_ptr<DuelOpponent> opponent);

    /// Asks for the questions.
    void build() { call(QuestionsWanted, opponent->getQuestionType()); }
    /// Starts the match. Without questions it is a draw at once.
    void setQuestions(Questions list);

private:
    void setupCounter();
    void showNextQuestion();
    void setDeciding(bool deciding);
    /// `who` answers first.
    void onAccept(Player* who);
    void onResult();
    void onCompleted();
    void showShareScreen(FriendId friendId);

    std::shared_ptr<DuelOpponent> opponent;
    Questions questions;
    int nextQuestion = 0;

    engine::Label* questionText;
    Player* humanCard;
    Player* opponentCard;
    GTimer* acceptTimer;
    engine::Button* refuseButton;
    engine::Button* acceptButton;
    ui::ProgressDots* dots = nullptr;
};
