/*
 * Holds the shipped CSV files to what the screens and the answer slots can take. The tests walk
 * through `tables`, where an entry names a file, its layout and its limits, so a new file is
 * covered once it has an entry. Checks of columns and blanks work on the raw text from textOf();
 * checks of content use questionsOf(), which loads the file through QuestionBank and so sees the
 * questions as the bank reads them. SCOPED_TRACE adds the file and the row or question to a
 * failure message.
 */
#include <regex>
#include <set>

#include "core/questions/question_bank.h"
#include "engine/platform/files.h"
#include "engine/text/label.h"
#include "framework/csv_parser.h"
#include "support/engine_test.h"

using engine::Label;

namespace {

// What the tightest screens have room for, in design points at their font size.
constexpr float fontSize = 32;
constexpr float answerWidth = 380;
constexpr float questionWidth = 393;
constexpr int questionLines = 6;
constexpr float titleWidth = 420;
constexpr int titleLines = 2;

enum class Layout { Choice, MythOrFact, Typed, Riddle };

struct Table {
    std::string name;
    Layout layout;
    std::size_t columns;
    int minQuestions;
    // Left at 0, it is met by any count, which suits the tables that are not balanced by
    // difficulty.
    int minOfEachDifficulty = 0;
};

// The six columns of a choice table are the question, its difficulty and four answers. With 50
// questions for each of the four difficulties, the minimum of 200 is just reached.
const Table tables[] = {
    {"umum", Layout::Choice, 6, 200, 50},        {"ipa", Layout::Choice, 6, 200, 50},
    {"ips", Layout::Choice, 6, 200, 50},         {"olah_raga", Layout::Choice, 6, 200, 50},
    {"hiburan", Layout::Choice, 6, 200, 50},     {"turnamen", Layout::Choice, 6, 150},
    {"mitos_fakta", Layout::MythOrFact, 2, 150}, {"asbun", Layout::Typed, 2, 100},
    {"humor", Layout::Riddle, 3, 100},
};

std::string textOf(const Table& table) {
    return engine::files().read("questions/" + table.name + ".csv");
}

std::vector<DatabaseEntry> questionsOf(const Table& table) {
    // Holds a single table, so number 0 serves for any file.
    QuestionBank bank;
    switch (table.layout) {
    case Layout::Choice: bank.addCSV(0, textOf(table)); break;
    case Layout::MythOrFact: bank.addCSV2(0, textOf(table)); break;
    case Layout::Typed: bank.addCSV3(0, textOf(table)); break;
    case Layout::Riddle: bank.addCSV4(0, textOf(table)); break;
    }
    std::vector<DatabaseEntry> entries;
    // Copies the entries out, because the bank ends with this function.
    for (int i = 0; i < bank.getTotalQuestions(0); ++i) entries.push_back(*bank.getQuestion(0, i));
    return entries;
}

std::string lowerCase(std::string text) {
    // std::tolower is undefined for negative values other than EOF, and the bytes of a UTF-8
    // letter are negative where char is signed; hence the cast to unsigned char.
    for (char& byte : text) byte = static_cast<char>(std::tolower(static_cast<unsigned char>(byte)));
    return text;
}

void expectFits(const std::string& text, float width, int lines) {
    Label label(text, "fonts/Loosey Sans.otf", fontSize);
    // Only text that may take several lines is given a width to wrap at. A single line keeps its
    // natural width, which the last check compares with the limit.
    if (lines > 1) label.setDimensions(width);
    EXPECT_FALSE(text.empty());
    EXPECT_FALSE(label.hasMissingGlyph()) << text;
    EXPECT_LE(label.getLineCount(), lines) << text;
    EXPECT_LE(label.getTextSize().width, width) << text;
}

void expectFourChoices(const DatabaseEntry& entry) {
    std::set<std::string> different;
    for (const std::string& answer : entry.answers) {
        expectFits(answer, answerWidth, 1);
        // The shuffle knows it only by this spelling.
        if (lowerCase(answer) == "betul semua") {
            EXPECT_EQ(answer, "Betul Semua");
        }
        different.insert(answer);
    }
    // The set reaches four only if no two answers are equal. Answers missing from a row are empty
    // texts, which expectFits() has already reported.
    EXPECT_EQ(different.size(), 4u) << "an answer is repeated";
    // Stricter than the bank, which also accepts a difficulty such as -1.
    EXPECT_THAT(entry.difficulty, testing::AllOf(testing::Ge(1), testing::Le(4)));
}

void expectTypable(const std::string& answer, std::size_t slots) {
    // Capital words with single blanks between them: "ES TEH" passes, while "Es teh", "ES  TEH"
    // and an empty answer fail. Static, so that the expression is built only once.
    static const std::regex words("[A-Z]+( [A-Z]+)*");
    EXPECT_TRUE(std::regex_match(answer, words)) << answer;
    // A blank takes up a slot too, so "ES TEH" needs six.
    EXPECT_LE(answer.size(), slots) << answer;
}

using ShippedQuestionsTest = EngineTest;

TEST_F(ShippedQuestionsTest, EveryRowHasItsColumnsAndNoStrayBlanks) {
    for (const Table& table : tables) {
        const std::string text = textOf(table);
        EXPECT_FALSE(text.starts_with("\xEF\xBB\xBF")) << table.name << " starts with a byte-order mark";
        EXPECT_EQ(text.find_first_of("\r\t"), std::string::npos) << table.name << " has a carriage return or a tab";

        const CSVParser csv(text);
        for (int row = 0; row < csv.getNumRows(); ++row) {
            SCOPED_TRACE(table.name + ".csv, row " + std::to_string(row + 1));
            // Demands the exact number, so an unquoted comma inside a question, which splits it
            // into two cells, is caught here.
            EXPECT_EQ(csv.getRow(row)->size(), table.columns);
            for (const std::string& cell : *csv.getRow(row)) {
                EXPECT_FALSE(cell.starts_with(' ') || cell.ends_with(' ') || cell.find("  ") != std::string::npos)
                    << cell;
            }
        }
    }
}

TEST_F(ShippedQuestionsTest, EveryQuestionFitsItsScreenAndCanBeAnswered) {
    for (const Table& table : tables) {
        for (const DatabaseEntry& entry : questionsOf(table)) {
            SCOPED_TRACE(table.name + ".csv: " + entry.question);
            expectFits(entry.question, questionWidth, questionLines);
            if (table.layout == Layout::Choice) expectFourChoices(entry);
            if (table.layout == Layout::Typed) expectTypable(entry.answer, 13);
            if (table.layout == Layout::Riddle) {
                expectTypable(entry.answer, 11);
                expectFits(entry.title, titleWidth, titleLines);
            }
        }
    }
}

TEST_F(ShippedQuestionsTest, NothingIsAskedTwice) {
    // Spans all the tables, so a question that two files share is found as well; lower case keeps
    // a different use of capitals from hiding a repeat.
    std::map<std::string, std::string> askedIn;
    for (const Table& table : tables) {
        for (const DatabaseEntry& entry : questionsOf(table)) {
            // On a repeat try_emplace leaves the earlier entry as it is, so `first` still names
            // the file that had the question before.
            const auto [first, isNew] = askedIn.try_emplace(lowerCase(entry.question), table.name);
            EXPECT_TRUE(isNew) << entry.question << " is in " << first->second << ".csv and " << table.name << ".csv";
        }
    }
}

TEST_F(ShippedQuestionsTest, EveryTableIsLongEnough) {
    for (const Table& table : tables) {
        SCOPED_TRACE(table.name + ".csv");
        const auto entries = questionsOf(table);
        EXPECT_GE(std::ssize(entries), table.minQuestions);
        for (int difficulty = 1; difficulty <= 4; ++difficulty) {
            EXPECT_GE(std::ranges::count(entries, difficulty, &DatabaseEntry::difficulty), table.minOfEachDifficulty);
        }
        if (table.layout != Layout::MythOrFact) continue;
        for (const int right : {0, 1}) {
            // `correct` is 0 for a myth and 1 for a fact. With a minimum of 150 questions there
            // must be at least 75 of each, so that giving the same answer every time does not pay.
            EXPECT_GE(std::ranges::count(entries, right, &DatabaseEntry::correct), table.minQuestions / 2);
        }
    }
}

}  // namespace
