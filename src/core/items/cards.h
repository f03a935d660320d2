#pragma once

#include <array>
#include <string>

/// What a power-up card does on a question.
enum PowerUpType : int { PassQuestion = 1, PassExaminer = 2, FiftyFifty = 3, AskFriend = 4 };

/// What the four cards are called and what they look like.
namespace cards {

inline constexpr std::array<PowerUpType, 4> all{PassQuestion, PassExaminer, FiftyFifty, AskFriend};

constexpr bool isKnown(int type) {
    return type >= all.front() && type <= all.back();
}

std::string name(PowerUpType type);
/// The picker's line. Empty for `AskFriend`, which shows the friend's skills instead.
std::string description(PowerUpType type);

// Frames of the sheet.
/// Lying in a level.
std::string itemPicture(PowerUpType type);
/// In the picker's grid.
std::string mediumPicture(PowerUpType type);
std::string largePicture(PowerUpType type);

}  // namespace cards
