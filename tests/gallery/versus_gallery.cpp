/*
 * Plays duels and a whole tournament to reach their screens, steering by the texts and pictures
 * that appear. Results are forced by answering right or wrong on purpose, and draws by emptying
 * the question table. Each test is one long session, so every result has to be dismissed before
 * the next match starts.
 */
#include "gallery/gallery.h"
#include "support/versus_moves.h"

using namespace versus_moves;

TEST_P(Gallery, Duels) {
    player.launch();
    save().setDuelOpponent({1, 4, 6, 7, 9});
    player.openMode("Duel");
    player.tap("Welas");
    shoot("duel-opponent-too-dear");
    player.tap("close_btn.png");
    player.tap("images/back_btn.png");

    // The extra coins come after the picture of an opponent who costs too much, so that the next
    // ones can be afforded.
    save().addTotalCoins(20);
    player.openMode("Duel");
    shoot("duel-choice");
    player.tap("Darmuji");
    shoot("duel-opponent");
    player.tap("Tanding");
    player.wait(3);
    shoot("duel-take-or-pass");
    player.tap("Terima");
    player.answer(false);
    player.wait(0.3f);
    shoot("duel-wrong");
    player.waitFor("pu_4_answ.png");
    shoot("duel-computers-answer");
    player.waitFor("Terima");
    player.tap("Terima");
    player.answer(true);
    player.wait(0.3f);
    shoot("duel-right");
    player.waitFor("Terima");
    playDuel(player, false);
    shoot("duel-lost");
    player.tap("OK");

    save().setDuelOpponent({1});
    startDuelAgainst(player, "Saprol");
    playDuel(player, true);
    player.wait(2);
    shoot("duel-won");
    player.tap("images/share2.png");
    shoot("duel-invitation");
    player.tap("Nanti Aja");
    player.tap("OK");
    shoot("duel-round-won");
    player.tap("Putaran Selanjutnya");
    // With an empty table there is nothing to ask, so the duel is pictured as drawn straight after
    // its start.
    bridge::addCSV(Campuran, "");
    startDuelAgainst(player, "Rusmi");
    shoot("duel-drawn");
}

TEST_P(Gallery, Tournament) {
    player.openMode("Turnamen");
    shoot("tournament-undrawn");
    player.tap("Mulai");
    player.wait(1);
    shoot("tournament-drawing");
    player.waitFor("you.png");
    playTournamentUntil(player, 5, true);
    shoot("tournament-running");
    playTournamentUntil(player, 8, true);
    shoot("tournament-final");
    player.tap("Mulai");
    // The turns alternate, so the picture has to wait until the player may answer.
    player.waitUntil([&] { return mayAnswer(player); });
    shoot("tournament-own-turn");
    player.answer(true);
    player.waitFor("pu_4_answ.png");
    shoot("tournament-computers-turn");
    while (!player.sees("OKE")) mayAnswer(player) ? player.answer(true) : player.wait(0.5f);
    player.tap("OKE");
    playTournamentUntil(player, 9, true);
    shoot("tournament-champion");

    player.tap("Restart");
    drawTournament(player);
    playTournamentUntil(player, 6, false);
    shoot("tournament-knocked-out");
    // A drawn match is played again until it has a winner. The result of the previous round, if
    // still showing, is closed first.
    do {
        if (player.sees("OKE")) player.tap("OKE");
        playMatch(player, false);
    } while (player.sees("Draw !!"));
    player.wait(1);
    shoot("tournament-match-won");
    player.tap("OKE");
    // Emptied only now, because the matches before this one need their questions.
    bridge::addCSV(TurnamentPool, "");
    playMatch(player, false);
    shoot("tournament-match-drawn");
}
