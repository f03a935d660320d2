/*
 * Turns CSV text into question entries and deals them out so that a question does not return until
 * the table runs short. `create` reads rows through the virtual `readEntry`, so a derived table
 * changes the column layout alone. `getList` lets `checkAvailability` free old marks, then picks,
 * marks and shuffles. Entries are shared pointers, so a new answer order shows up for whoever
 * still holds the same question.
 */
#include "core/questions/database.h"

#include <algorithm>
#include <utility>

#include "core/questions/rand_shuffle.h"
#include "engine/platform/random.h"
#include "framework/csv_parser.h"
#include "framework/util.h"

namespace {

// A blank cell counts as difficulty 1, while text without a leading number throws and so stops
// `create` at that row.
int readDifficulty(const std::string& cell) {
    if (cell.empty()) return 1;
    if (const auto difficulty = Util::leadingInt(cell)) return *difficulty;
    throw Util::NotANumber(cell);
}

bool isInRange(const DatabaseEntry& entry, int low, int high) {
    return entry.difficulty == DatabaseEntry::anyDifficulty || (entry.difficulty >= low && entry.difficulty <= high);
}

}  // namespace

void Database::create() {
    const CSVParser csv(std::exchange(text, {}));
    for (int row = 0; row < csv.getNumRows(); ++row) addEntry(readEntry(csv, row));
}

void Database::addEntry(DatabaseEntry entry) {
    entries.push_back(std::make_shared<DatabaseEntry>(std::move(entry)));
}

Question Database::getRow(int index) const {
    return index >= 0 && index < getNumEntries() ? entries[index] : nullptr;
}

void Database::checkAvailability(int count, int minDifficulty, int maxDifficulty) {
    const auto available = std::ranges::count_if(entries, [&](const Question& entry) {
        return !entry->isTaken() && isInRange(*entry, minDifficulty, maxDifficulty);
    });
    // With 10 questions in range, 7 of them taken, a request for 5 finds 3 and clears the marks of
    // the whole table, other difficulties included.
    if (available >= count) return;
    for (const Question& entry : entries) entry->setTaken(false);
}

Questions Database::getList(int count, int minDifficulty, int maxDifficulty, bool random) {
    checkAvailability(count, minDifficulty, maxDifficulty);

    Questions candidates;
    std::ranges::copy_if(entries, std::back_inserter(candidates), [&](const Question& entry) {
        return !entry->isTaken() && (minDifficulty == 0 || isInRange(*entry, minDifficulty, maxDifficulty));
    });

    Questions picked;
    while (std::ssize(picked) < count && !candidates.empty()) {
        const int index = random ? engine::random::integer(0, static_cast<int>(candidates.size()) - 1) : 0;
        picked.push_back(candidates[index]);
        candidates.erase(candidates.begin() + index);
    }
    for (const Question& entry : picked) {
        entry->setTaken(true);
        entry->shuffle();
    }
    if (random) randShuffle(picked.begin(), picked.end());
    return picked;
}

DatabaseEntry Database::readEntry(const CSVParser& csv, int row) const {
    DatabaseEntry entry{
        .question = csv.getText(row, 0),
        .answers = {csv.getText(row, 2), csv.getText(row, 3), csv.getText(row, 4), csv.getText(row, 5)},
        .difficulty = readDifficulty(csv.getText(row, 1)),
    };
    // Counts up to the first empty answer: "A", "B", "", "" gives 2, and four filled cells give 4
    // because the search stops at `end()`. Text after a gap is not used.
    entry.numAnswers = static_cast<int>(std::ranges::find(entry.answers, std::string()) - entry.answers.begin());
    return entry;
}

DatabaseEntry DatabaseFill::readEntry(const CSVParser& csv, int row) const {
    return {.question = csv.getText(row, 0), .answer = csv.getText(row, 1)};
}

DatabaseEntry DatabaseHumor::readEntry(const CSVParser& csv, int row) const {
    const std::string& answer = csv.getText(row, 2);
    // For an answer of blanks only, `find_last_not_of` gives `npos`, and adding 1 wraps to 0,
    // which leaves an empty string.
    return {.question = csv.getText(row, 1),
            .title = csv.getText(row, 0),
            .answer = answer.substr(0, answer.find_last_not_of(" \n\r\t") + 1)};
}
