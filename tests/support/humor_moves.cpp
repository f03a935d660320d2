/*
 * Plays the humor room by taps alone, from the mode card to the pause panel. `solve` needs a
 * riddle on the screen and the other moves need their button there, or they throw.
 */
#include "support/humor_moves.h"

#include "core/save/g_data.h"
#include "frontend/ui/letter_slots.h"

namespace humor_moves {

void enter(GamePlayer& player) {
    player.openMode("Ruang Humor");
}

void check(GamePlayer& player) {
    player.tap("input_btn.png");
}

void solve(GamePlayer& player) {
    const Question riddle = player.shownQuestion();
    if (!riddle) throw std::runtime_error("No riddle is on the screen");
    LetterSlots slots(riddle->answer);
    // Rebuilds the slots from the saved help, to know which letters the game has already filled
    // in.
    slots.restoreHelp(GData::getInstance()->getHumorHelp(GData::getInstance()->getHumorID()));

    // Letters typed earlier would shift the new ones, so typing starts from cleared slots.
    player.tap("CLR");
    for (const auto& slot : slots.getSlots()) {
        if (!slot.isHelp) player.type({slot.wanted});
    }
    check(player);
}

void next(GamePlayer& player) {
    player.tap("images/next_btn.png");
}

void earnHelpLetter(GamePlayer& player) {
    player.tap("video_btn2.png");
    player.tap("OKE");
    player.watchVideo();
}

void leave(GamePlayer& player) {
    player.tap("images/back_btn.png");
    player.tap("Keluar");
}

}  // namespace humor_moves
