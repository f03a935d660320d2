#pragma once

/// Hands the game the tables in "questions/", without what a spreadsheet adds when it saves them: a byte-order mark
/// and carriage returns. A missing file is reported in the log, and the game goes on without that table. The mixed
/// tables are made of the subject files that read.
void deliverQuestionFiles();
