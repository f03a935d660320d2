#pragma once

#include <memory>

#include "core/questions/database_entry.h"
#include "engine/text/label.h"

/// How a riddle is written out, in the room and on the shared card alike.
namespace riddle_text {

/// A text of one word is the answer's letters in disorder; the title then asks the question.
bool isScramble(const DatabaseEntry& riddle);

std::shared_ptr<engine::Label> title(const DatabaseEntry& riddle, float width);
std::shared_ptr<engine::Label> question(const DatabaseEntry& riddle, float width);

}  // namespace riddle_text
