/*
 * Runs the tournament's home and its matches. A match gets one list of questions, in which the
 * player's own come first and those drawn from the shared pool follow. The player's questions are
 * read in order from a saved position, the others at random. After a match the tournament's home
 * is built anew, with the mode selection to fall back on.
 */
#include <algorithm>
#include <iterator>

#include "core/app/app.h"
#include "core/save/g_data.h"
#include "versus/computer_player.h"
#include "versus/tournament/turnament.h"
#include "versus/tournament/turnament_vs.h"

void App::showTurnament() {
    show(turnament, std::make_shared<Turnament>(), &App::onTurnament);
    playMusic("intro");
}

void App::onTurnament(int code, int) {
    switch (code) {
    case Turnament::Back:
        showModeSelect();
        turnament = nullptr;
        break;
    case Turnament::Changed:
        saveData();
        // Cleared before `returnTo`, since `showTurnament` sets the same pointer and clearing it
        // later would lose the new scene.
        turnament = nullptr;
        returnTo(&App::showTurnament);
        break;
    case Turnament::PlayMatch:
        // Both players are read from the old scene before its pointer is cleared.
        showTurnamentVS(turnament->getPlayerA(), turnament->getPlayerB());
        turnament = nullptr;
        break;
    case Turnament::Leaderboard:
        call(HostCall::ShowLeaderboardTurnament, GData::getInstance()->getTurnamentScore());
        break;
    case Turnament::UploadScore: call(HostCall::UploadScoreTurnament, GData::getInstance()->getTurnamentScore()); break;
    case Turnament::VideoWanted: call(HostCall::PlayRewardedVideo, 0); break;
    }
}

void App::showTurnamentVS(FriendId playerA, FriendId playerB) {
    fadeOutMusic("intro");
    const bool humanPlays = playerA == cast::gimo || playerB == cast::gimo;
    // Stays empty when two computer players meet. Their match takes all six questions from the
    // shared pool, and nothing is cut.
    Questions questions = computer_player::playable(humanPlays ? takeTurnamentPlayerQuestions() : Questions());
    Questions drawn = computer_player::playable(getQuestions(TurnamentPool, humanPlays ? 3 : 6, 1, 4, true));
    // The match gives the human the first half. The longer side is cut to the shorter, so that each keeps his own.
    // A side without a question that can be played shares the other's, as ever.
    if (!questions.empty() && !drawn.empty()) {
        // If all three of the player's questions can be played but only two of the drawn ones,
        // each side keeps two and the list holds four.
        const std::size_t each = std::min(questions.size(), drawn.size());
        questions.resize(each);
        drawn.resize(each);
    }
    // Appended after the player's own, which keeps those in the first half.
    std::ranges::move(drawn, std::back_inserter(questions));
    const int matchId = GData::getInstance()->getTurnamentMatchId();
    show(turnamentVS, std::make_shared<TurnamentVS>(matchId, playerA, playerB, std::move(questions)),
         &App::onTurnamentVS);
}

Questions App::takeTurnamentPlayerQuestions() {
    GData* data = GData::getInstance();
    const int total = getTotalQuestions(TurnamentPlayerPool);
    // The saved position is left alone, so that the player keeps their place for when the table is back.
    if (total == 0) return {};

    // A position beyond the end, as when the table has become shorter, starts again from 0.
    int position = data->getTurnamentPlayerQuestionID() < total ? data->getTurnamentPlayerQuestionID() : 0;
    Questions questions;
    for (int i = 0; i < 3; ++i) {
        const Question question = getQuestion(TurnamentPlayerPool, position);
        // Ends the batch early, so the caller can get fewer than three.
        if (!question) break;
        question->shuffle();
        questions.push_back(question);
        // Wraps at the end: with 10 questions and position 8 it takes 8, 9 and 0, and saves 1. A
        // table of two would give 0, 1 and 0 again.
        position = (position + 1) % total;
    }
    data->setTurnamentPlayerQuestionID(position);
    return questions;
}

void App::onTurnamentVS(int code, int) {
    if (code != TurnamentVS::Finished) return;
    saveData();
    call(HostCall::ShowInterstitial, 0);
    // Cleared first, as the match is over whether `returnTo` ends in the tournament or in the mode
    // selection.
    turnamentVS = nullptr;
    returnTo(&App::showTurnament);
}
