#pragma once

#include <string>

#include "support/game_player.h"

/// How duels and the tournament are played.
namespace versus_moves {

/// Whether an answer button takes touches now.
bool mayAnswer(const GamePlayer& player);

/// From the opponent choice.
void startDuelAgainst(GamePlayer& player, const std::string& name);
/// Takes the question, answers it, and waits until it is over.
void takeDuelQuestion(GamePlayer& player, bool rightly);
/// Takes every question, up to the result.
void playDuel(GamePlayer& player, bool rightly);

/// From the undrawn bracket to the one that shows the first match.
void drawTournament(GamePlayer& player);
/// Starts the match that is due and plays or watches it, up to its result.
void playMatch(GamePlayer& player, bool rightly);
/// Plays matches until that one is due; 9 for the end.
void playTournamentUntil(GamePlayer& player, int matchId, bool rightly);

}  // namespace versus_moves
