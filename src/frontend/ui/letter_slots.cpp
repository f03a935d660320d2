/*
 * Fixes the slots and their columns when it is built; after that, typing, erasing and help change
 * only `shown` and `isHelp`. Help letters go through `reveal`, which sets both together, so a help
 * slot shows its wanted letter. What `getHelpText` returns can be given to `restoreHelp` on slots
 * built from the same answer.
 */
#include "frontend/ui/letter_slots.h"

#include <algorithm>

#include "engine/platform/random.h"

LetterSlots::LetterSlots(const std::string& answer) {
    for (int column = 0; column < std::ssize(answer); ++column) {
        // Blanks get no slot but still use up a column: "AB C" gives columns 0, 1 and 3.
        if (answer[column] != ' ') slots.push_back({answer[column], column});
    }
}

std::string LetterSlots::getWanted() const {
    std::string text;
    for (const Slot& slot : slots) text += slot.wanted;
    return text;
}

std::string LetterSlots::getShown() const {
    std::string text;
    for (const Slot& slot : slots) {
        if (slot.shown) text += slot.shown;
    }
    return text;
}

void LetterSlots::type(char letter) {
    // Help letters count as filled, so typing flows around them. When all slots are full the
    // letter is dropped.
    if (const auto empty = std::ranges::find(slots, 0, &Slot::shown); empty != slots.end()) empty->shown = letter;
}

void LetterSlots::erase() {
    const auto last =
        std::find_if(slots.rbegin(), slots.rend(), [](const Slot& slot) { return slot.shown && !slot.isHelp; });
    if (last != slots.rend()) last->shown = 0;
}

void LetterSlots::clearTyped() {
    for (Slot& slot : slots) {
        if (!slot.isHelp) slot.shown = 0;
    }
}

bool LetterSlots::isHelpFull() const {
    return std::ranges::all_of(slots, &Slot::isHelp);
}

bool LetterSlots::revealHelp() {
    std::vector<std::size_t> hidden;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i].isHelp) hidden.push_back(i);
    }
    if (hidden.empty()) return false;
    const bool isFirstHelp = hidden.size() == slots.size();
    // `hidden` holds slot indices: with slots 0 and 2 of four given away, the pick is 1 or 3.
    reveal(isFirstHelp ? 0 : hidden[engine::random::integer(0, static_cast<int>(hidden.size()) - 1)]);
    return true;
}

std::string LetterSlots::getHelpText() const {
    std::string text;
    for (const Slot& slot : slots) text += slot.isHelp ? slot.wanted : ' ';
    return text;
}

void LetterSlots::restoreHelp(const std::string& helpText) {
    for (std::size_t i = 0; i < std::min(helpText.size(), slots.size()); ++i) {
        // Only the position of a letter matters here, since `reveal` takes the letter itself from
        // the answer.
        if (helpText[i] != ' ') reveal(i);
    }
}

void LetterSlots::reveal(std::size_t index) {
    slots[index].shown = slots[index].wanted;
    slots[index].isHelp = true;
}
