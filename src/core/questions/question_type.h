#pragma once

#include <optional>
#include <string>

/// Names a question table, and what an examiner or an opponent asks about.
enum QuestionType : int {
    Umum = 1,
    IPA = 2,
    IPS = 3,
    MitosFakta = 4,
    Asbun = 5,  ///< Typed answers.
    OlahRaga = 6,
    Hiburan = 7,
    Campuran = 8,  ///< The duel's mix of all subjects.
    Riddles = 9,
    TurnamentPool = 10,
    TurnamentPlayerPool = 11
};

/// What the screens call it; empty for the riddles and the tournament's pools.
std::string subjectName(int questionType);

/// What the examiner that a level's map object of this name stands for asks about, if the name says so.
std::optional<QuestionType> examinerSubject(const std::string& objectName);
