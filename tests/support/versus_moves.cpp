/*
 * Plays duels and tournament matches through taps on captions and pictures, so each helper relies
 * on the screen that the one before it has left. Waits are bounded and throw instead of hanging. A
 * result stays on the screen: the caller taps a duel's "OK", while playTournamentUntil taps "OKE"
 * after each match.
 */
#include "support/versus_moves.h"

#include "core/save/g_data.h"
#include "engine/ui/button.h"
#include "versus/duel/duel_question.h"

namespace versus_moves {
namespace {

/// Looking at the screen costs far more than a step, so it looks only now and then.
void idleUntil(GamePlayer& player, const std::function<bool()>& condition) {
    // At most 601 waits of 0.2 seconds, about 120 seconds of game time.
    for (int looks = 0; !condition(); ++looks) {
        if (looks > 600) throw std::runtime_error("The match does not go on");
        player.wait(0.2f);
    }
}

}  // namespace

bool mayAnswer(const GamePlayer& player) {
    const auto buttons = player.findAll("answer_button.png");
    return !buttons.empty() && dynamic_cast<engine::Button&>(*buttons.front()).isTouchEnabled();
}

void startDuelAgainst(GamePlayer& player, const std::string& name) {
    player.tap(name);
    player.tap("Tanding");
}

void takeDuelQuestion(GamePlayer& player, bool rightly) {
    player.tap("Terima");
    player.answer(rightly);
    // The node itself must be gone, as findNode also gives one that is hidden.
    idleUntil(player, [&] { return !player.findNode<DuelScreen::Question>(); });
}

void playDuel(GamePlayer& player, bool rightly) {
    while (!player.sees("OK")) takeDuelQuestion(player, rightly);
}

void drawTournament(GamePlayer& player) {
    player.tap("Mulai");
    player.waitFor("you.png", 3);
}

void playMatch(GamePlayer& player, bool rightly) {
    player.tap("Mulai");
    for (;;) {
        idleUntil(player, [&] { return mayAnswer(player) || player.sees("OKE"); });
        if (player.sees("OKE")) return;
        player.answer(rightly);
    }
}

void playTournamentUntil(GamePlayer& player, int matchId, bool rightly) {
    // A draw leaves the same match due, so the id need not rise with each pass.
    for (int matches = 0; GData::getInstance()->getTurnamentMatchId() < matchId; ++matches) {
        if (matches > 200) throw std::runtime_error("The tournament does not go on");
        playMatch(player, rightly);
        player.tap("OKE");
    }
}

}  // namespace versus_moves
