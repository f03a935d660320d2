/*
 * Builds the labels for a riddle's title and question, choosing the question's style by whether
 * its text contains a space.
 */
#include "humor/riddle_text.h"

#include "frontend/ui/basics.h"

using namespace engine;

namespace riddle_text {

bool isScramble(const DatabaseEntry& riddle) {
    return riddle.question.find(' ') == std::string::npos;
}

std::shared_ptr<Label> title(const DatabaseEntry& riddle, float width) {
    return ui::paragraph(riddle.title, 32, {88, 62, 8}, {width, 0}, TextHAlignment::Center);
}

std::shared_ptr<Label> question(const DatabaseEntry& riddle, float width) {
    constexpr Color ink{34, 53, 21};
    // A single word has nowhere to wrap, so it is set larger and `width` is not used.
    if (isScramble(riddle)) return ui::label(riddle.question, 50, ink);
    return ui::paragraph(riddle.question, 32, ink, {width, 0});
}

}  // namespace riddle_text
