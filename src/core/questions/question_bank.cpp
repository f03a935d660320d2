/*
 * Keeps one table per type and answers requests from it, turning absent data into log warnings and
 * empty results. The `addCSV` family fills the map, and the readers go through `findTable`, which
 * treats a table without rows like a missing one. Drawing changes the marks inside the table, so
 * two equal requests to `getQuestions` can give different questions. `calculateQuestions` stands
 * apart: it reads level maps and touches no table.
 */
#include "core/questions/question_bank.h"

#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/scene/tile_map.h"
#include "framework/csv_parser.h"
#include "framework/util.h"

using Util::to_string;

namespace {

constexpr auto logTag = "questions";

std::string describe(int type) {
    const std::string name = subjectName(type);
    return "question table " + to_string(type) + (name.empty() ? "" : " (" + name + ")");
}

void warn(int type, const std::string& problem) {
    engine::log::warning(logTag, describe(type) + " " + problem);
}

}  // namespace

void QuestionBank::addCSV(int type, const std::string& text) {
    install(type, std::make_unique<Database>(text));
}

// No difficulty is parsed here, so there is no `NotANumber` to catch and the table skips
// `install`. A row with both cells filled makes two questions: column 0 with right answer 0,
// "Mitos", and column 1 with right answer 1, "Fakta".
void QuestionBank::addCSV2(int type, const std::string& text) {
    CSVParser csv(text);
    csv.removeRow(0);
    auto table = std::make_unique<Database>();
    for (int row = 0; row < csv.getNumRows(); ++row) {
        // The column of a statement is also the index of its right answer.
        for (const int column : {0, 1}) {
            const std::string& statement = csv.getText(row, column);
            if (statement.empty()) continue;
            table->addEntry({.question = statement,
                             .answers = {"Mitos", "Fakta"},
                             .correct = column,
                             .shuffleAnswers = false,
                             .numAnswers = 2});
        }
    }
    databases[type] = std::move(table);
}

void QuestionBank::addCSV3(int type, const std::string& text) {
    install(type, std::make_unique<DatabaseFill>(text));
}

void QuestionBank::addCSV4(int type, const std::string& text) {
    install(type, std::make_unique<DatabaseHumor>(text));
}

void QuestionBank::install(int type, std::unique_ptr<Database> table) {
    // The old table goes first, so a failed load leaves the type missing rather than serving
    // outdated questions.
    databases.erase(type);
    try {
        table->create();
        databases[type] = std::move(table);
    } catch (const Util::NotANumber& cell) {
        engine::log::error(logTag, describe(type) + " is left out: \"" + cell.what() + "\" is not a difficulty");
    }
}

Questions QuestionBank::getQuestions(int type, int count, int minDifficulty, int maxDifficulty, bool random) {
    Database* table = findTable(type);
    if (!table) return {};
    Questions drawn = table->getList(count, minDifficulty, maxDifficulty, random);
    // `getList` has already started the marks over if needed, so a shortage here means that the
    // table itself holds too few matching questions.
    if (std::ssize(drawn) < count) {
        warn(type, "is short: it has " + to_string(drawn.size()) + " of the " + to_string(count) +
                       " questions wanted of difficulty " + to_string(minDifficulty) + " to " +
                       to_string(maxDifficulty));
    }
    return drawn;
}

int QuestionBank::getTotalQuestions(int type) const {
    const Database* table = findTable(type);
    return table ? table->getNumEntries() : 0;
}

Question QuestionBank::getQuestion(int type, int index) const {
    const Database* table = findTable(type);
    // `findTable` has logged the reason by now, so there is no second warning.
    if (!table) return nullptr;
    Question question = table->getRow(index);
    if (!question) warn(type, "has no question at index " + to_string(index));
    return question;
}

Database* QuestionBank::findTable(int type) const {
    const auto found = databases.find(type);
    if (found != databases.end() && found->second->getNumEntries() > 0) return found->second.get();
    warn(type, found == databases.end() ? "is missing" : "is empty");
    return nullptr;
}

std::map<QuestionType, int> QuestionBank::calculateQuestions() {
    std::map<QuestionType, int> examiners;
    for (int level = 1;; ++level) {
        const std::string file = "tiled/level" + to_string(level) + ".tmx";
        // The first gap ends the count: with maps for levels 1, 2 and 4, level 4 is not read.
        if (!engine::files().exists(file)) return examiners;
        const engine::TileMap map(file);
        for (const engine::ValueMap& object : map.getObjectGroup("objects")) {
            if (const auto subject = examinerSubject(object["name"].asString())) ++examiners[*subject];
        }
    }
}
