#pragma once

#include <string>
#include <vector>

/// Reads CSV text into rows of cells. Only the line feed ends a line, and empty lines give no row. Double quotes
/// protect commas and double themselves. Nothing is trimmed, not even a carriage return, and no text is an error.
class CSVParser {
public:
    using Row = std::vector<std::string>;

    CSVParser() = default;
    explicit CSVParser(const std::string& text) { load(text); }

    /// Appends the text's rows.
    void load(const std::string& text);
    /// The byte after a closing quote is taken for the comma, and dropped if it is none. A NUL ends its cell's text.
    static Row readCSVRow(const std::string& line);

    int getNumRows() const { return static_cast<int>(rows.size()); }
    /// Null when there is no such row.
    const Row* getRow(int row) const;
    /// Does nothing when there is no such row.
    void removeRow(int row);
    /// Empty when there is no such row or column.
    const std::string& getText(int row, int column) const;

private:
    std::vector<Row> rows;
};
