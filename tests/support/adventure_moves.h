#pragma once

#include <map>
#include <string>
#include <vector>

#include "adventure/level/level.h"
#include "support/game_player.h"

/// How the adventure is played.
namespace adventure_moves {

/// Writes a level's map from rows of letters, the top row first: # path, S start, F finish, o coin, E, M and T an
/// examiner (multiple choice, myth or fact, typed), C coin gate, V video gate, x and y blocks 1 and 2, 1 to 4 cards.
/// `properties` adds "key=value" pairs, between blanks, to the objects of a letter.
void writeLevel(const Player& player, int id, const std::vector<std::string>& rows,
                const std::map<char, std::string>& properties = {});

/// Drags the map until the level's button is in reach, taps it, and closes the first level's instruction.
void startLevel(GamePlayer& player, int id);
/// Drags the map until the node is near the middle of the window, or the map ends.
void scrollTo(GamePlayer& player, const engine::Node& node);
Level& level(const GamePlayer& player);
/// The hero's cell, counted from the bottom left.
engine::Vec2 heroCell(const GamePlayer& player);

void swipe(GamePlayer& player, Direction direction);
/// Swipes, and waits until the hero stands still.
void walk(GamePlayer& player, Direction direction);
void waitForHero(GamePlayer& player);

/// The open question, of any kind.
void answerRightly(GamePlayer& player);
/// From the examiner's start panel to the result page.
void playRound(GamePlayer& player, bool rightly);
/// `playRound`, then confirms the result and waits until the hero stands still.
void finishRound(GamePlayer& player, bool rightly);
/// Opens the bag on a question, picks a card of that type and uses it, without waiting for its animation.
void useCard(GamePlayer& player, PowerUpType type);

/// Plays the open level to its completed panel by swipes and taps, fetching every coin that needs no video.
void solveLevel(GamePlayer& player);

}  // namespace adventure_moves
