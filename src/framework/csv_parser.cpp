/*
 * Splits text into rows of cells and gives bounds-checked access to them. Each line is parsed by
 * itself, so a quoted cell cannot span lines, and a further load adds to the rows already there.
 */
#include "framework/csv_parser.h"

#include "framework/util.h"

void CSVParser::load(const std::string& text) {
    for (const std::string& line : Util::split(text, "\n")) rows.push_back(readCSVRow(line));
}

CSVParser::Row CSVParser::readCSVRow(const std::string& line) {
    enum class Mode { Plain, Quoted, AfterQuote };

    // Starting with one cell means that an empty line yields one empty cell, and a trailing comma
    // adds another.
    Row cells(1);
    Mode mode = Mode::Plain;
    for (const char byte : line) {
        if (byte == '"') {
            // A quote right after a closing one was a doubled quote: "a""b" reads as a"b.
            if (mode == Mode::AfterQuote) cells.back() += byte;
            mode = mode == Mode::Quoted ? Mode::AfterQuote : Mode::Quoted;
        } else if (byte == ',' && mode != Mode::Quoted) {
            cells.emplace_back();
            mode = Mode::Plain;
        } else if (mode == Mode::AfterQuote) {
            mode = Mode::Plain;
        } else {
            cells.back() += byte;
        }
    }
    // Cuts the cell at its first zero byte. Without one, find returns npos and substr keeps the
    // whole cell.
    for (std::string& cell : cells) cell = cell.substr(0, cell.find('\0'));
    return cells;
}

const CSVParser::Row* CSVParser::getRow(int row) const {
    return row >= 0 && row < getNumRows() ? &rows[row] : nullptr;
}

void CSVParser::removeRow(int row) {
    // Later rows move down by one, so row numbers and getRow pointers taken earlier no longer fit.
    if (getRow(row)) rows.erase(rows.begin() + row);
}

const std::string& CSVParser::getText(int row, int column) const {
    // Static, so that the returned reference stays valid when there is no such cell.
    static const std::string emptyText;
    const Row* cells = getRow(row);
    return cells && column >= 0 && column < std::ssize(*cells) ? (*cells)[column] : emptyText;
}
