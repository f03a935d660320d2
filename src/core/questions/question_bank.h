#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/questions/database.h"
#include "core/questions/question_type.h"

/// The question tables, one for each `QuestionType` that the host has delivered. Asking a table that is missing,
/// empty or too short gives what there is, and a warning in the log.
class QuestionBank {
public:
    // Each replaces the table of that type.
    /// Multiple choice. A bad difficulty is an error in the log, and leaves the type without a table.
    void addCSV(int type, const std::string& text);
    /// Myth or fact: a header row, then a myth and a fact in each row.
    void addCSV2(int type, const std::string& text);
    /// Typed answers.
    void addCSV3(int type, const std::string& text);
    /// Riddles.
    void addCSV4(int type, const std::string& text);

    Questions getQuestions(int type, int count, int minDifficulty, int maxDifficulty, bool random = true);
    int getTotalQuestions(int type) const;
    /// Null when there is no such question.
    Question getQuestion(int type, int index) const;

    /// How many examiners of each subject stand in the levels, from the first level to the last that has a map.
    static std::map<QuestionType, int> calculateQuestions();

private:
    void install(int type, std::unique_ptr<Database> table);
    /// Null, with a warning, when it is missing or empty.
    Database* findTable(int type) const;

    std::map<int, std::unique_ptr<Database>> databases;
};
