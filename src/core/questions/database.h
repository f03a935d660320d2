#pragma once

#include <string>

#include "core/questions/database_entry.h"

class CSVParser;

/// One table of questions. It hands them out by difficulty, and none twice until too few are left.
///
/// Its own layout is multiple choice: question, difficulty, the right answer, up to three wrong ones.
class Database {
public:
    explicit Database(std::string text = "") : text(std::move(text)) {}
    virtual ~Database() = default;

    /// Reads the CSV text, a question a row. Throws `Util::NotANumber` for a difficulty that is none.
    void create();
    void addEntry(DatabaseEntry entry);

    int getNumEntries() const { return static_cast<int>(entries.size()); }
    /// Null when there is no such row. It sets no mark and reorders nothing.
    Question getRow(int index) const;

    /// Clears every taken mark when fewer than `count` untaken questions lie in the range.
    void checkAvailability(int count, int minDifficulty, int maxDifficulty);
    /// Up to `count` untaken questions, now marked and with their answers reordered. A minimum of 0 admits all.
    Questions getList(int count, int minDifficulty, int maxDifficulty, bool random);

protected:
    virtual DatabaseEntry readEntry(const CSVParser& csv, int row) const;

private:
    std::string text;
    Questions entries;
};

/// Typed answers: question, answer.
class DatabaseFill final : public Database {
public:
    using Database::Database;

private:
    DatabaseEntry readEntry(const CSVParser& csv, int row) const override;
};

/// Riddles: title, riddle, answer.
class DatabaseHumor final : public Database {
public:
    using Database::Database;

private:
    DatabaseEntry readEntry(const CSVParser& csv, int row) const override;
};
