#pragma once

#include "support/game_player.h"

/// How the humor room is played.
namespace humor_moves {

/// Launches the game if need be.
void enter(GamePlayer& player);
void check(GamePlayer& player);
/// Types what the help letters leave of the shown riddle's answer, and checks it.
void solve(GamePlayer& player);
void next(GamePlayer& player);
/// Asks for a help letter and watches the video.
void earnHelpLetter(GamePlayer& player);
/// Through the pause panel.
void leave(GamePlayer& player);

}  // namespace humor_moves
