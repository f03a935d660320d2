#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

/// One question of any kind.
struct DatabaseEntry {
    static constexpr int anyDifficulty = -1;

    /// Reorders the answers in use, and `correct` with them. "Betul Semua" always ends up at index 0.
    void shuffle();
    void setTaken(bool value) { taken = value; }
    bool isTaken() const { return taken; }

    std::string question;
    /// The heading of a riddle.
    std::string title;
    /// The first `numAnswers` are in use.
    std::array<std::string, 4> answers;
    /// What has to be typed.
    std::string answer;
    /// Index into `answers`.
    int correct = 0;
    int difficulty = anyDifficulty;
    bool shuffleAnswers = true;
    int numAnswers = 4;
    /// A draw has handed it out since its table last started over.
    bool taken = false;
};

/// Shared with its table, so that a screen's questions outlive a table that is replaced.
using Question = std::shared_ptr<DatabaseEntry>;
using Questions = std::vector<Question>;
