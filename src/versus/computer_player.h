#pragma once

#include <string>

#include "core/questions/database_entry.h"
#include "engine/ui/button.h"

/// How a computer player answers, in duels and in the tournament alike.
namespace computer_player {

inline constexpr int noAnswer = -1;

/// Leaves out the questions that have no answers to choose from.
Questions playable(Questions questions);

/// From one second up to `longest`.
float thinkingTime(float longest);

/// A skill of 0 is a blind guess and 1 is never wrong. `ruledOut` is an answer that is known to be wrong.
int chooseAnswer(const DatabaseEntry& question, float skill, int ruledOut = noAnswer);

/// Presses the button and points at it with that face. The marker is the button's sibling.
engine::Node* pointAt(engine::Button& button, const std::string& face);

}  // namespace computer_player
