/*
 * Shuffles the answers in use and finds the right one again by its text, since its index is lost
 * in the move.
 */
#include "core/questions/database_entry.h"

#include "core/questions/rand_shuffle.h"

namespace {

constexpr auto allCorrect = "Betul Semua";

bool isAllCorrect(const std::string& answer) {
    return answer == allCorrect || answer == "Benar Semua";
}

}  // namespace

void DatabaseEntry::shuffle() {
    if (!shuffleAnswers) return;
    const auto first = answers.begin();
    const auto last = first + numAnswers;
    std::string right = answers[correct];
    randShuffle(first, last);

    if (const auto all = std::find_if(first, last, isAllCorrect); all != first && all != last) {
        // The slot is about to take the "Betul Semua" spelling, so a right answer of "Benar Semua"
        // must change too or the search below misses it.
        if (*all == right) right = allCorrect;
        *all = *first;
        *first = allCorrect;
    }
    if (const auto found = std::find(first, last, right); found != last) correct = static_cast<int>(found - first);
}
