#pragma once

#include <array>
#include <string>

#include "core/questions/question_type.h"

/// A character: 0 is Gimo, 1 to 10 are his friends.
using FriendId = int;

/// Who is in the game, what they know and what they look like.
namespace cast {

inline constexpr FriendId gimo = 0;
inline constexpr FriendId firstFriend = 1;
inline constexpr FriendId lastFriend = 10;

/// Gundil (2) helps on a card, but never competes.
inline constexpr std::array<FriendId, 9> opponents{1, 3, 4, 5, 6, 7, 8, 9, 10};
inline constexpr std::array<FriendId, 10> tournamentPlayers{gimo, 1, 3, 4, 5, 6, 7, 8, 9, 10};

constexpr bool isFriend(FriendId id) {
    return id >= firstFriend && id <= lastFriend;
}

/// Empty for an id outside the cast.
std::string name(FriendId id);

/// The subjects in which the friends have skills, in the order that a card lists them.
inline constexpr std::array<QuestionType, 5> skillSubjects{IPA, IPS, Umum, OlahRaga, Hiburan};
inline constexpr int maxSkill = 10;
/// From 0 to `maxSkill`; 0 in any other subject, and for anyone but a friend.
int skill(FriendId id, int questionType);

// Frames of the sheet.
enum class Mood { Normal, Happy, Sad, Thinking };
std::string head(FriendId id);
/// Only the friends have one.
std::string smallHead(FriendId id);
std::string bust(FriendId id, Mood mood = Mood::Normal);

}  // namespace cast
