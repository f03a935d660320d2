#pragma once

#include "adventure/maze/turn.h"
#include "core/questions/question_type.h"

/// A stop of the maze that lets the hero by only after a round of questions.
class Examiner final : public Turn {
public:
    Examiner(QuestionType questionType, engine::Node* sprite, engine::Vec2 position)
        : Turn(position), sprite(sprite), questionType(questionType) {
        setType(Type::Examiner);
    }

    /// His figure on the level's stage, until he is passed.
    engine::Node* getSprite() const { return sprite; }
    /// He keeps the figure that he was made with.
    void setSprite(engine::Node* /*unused*/) {}

    QuestionType getQuestionType() const { return questionType; }
    int getDifficultyMin() const { return difficultyMin; }
    int getDifficultyMax() const { return difficultyMax; }
    void setDifficulty(int min, int max) { difficultyMin = min, difficultyMax = max; }
    int getNumQuestion() const { return numQuestion; }
    void setNumQuestion(int count) { numQuestion = count; }
    /// The share of right answers that passes.
    float getThreshold() const { return threshold; }
    void setThreshold(float share) { threshold = share; }

    void setResult(bool passed) { failedRounds += passed ? 0 : 1; }

private:
    engine::Node* sprite;
    QuestionType questionType;
    int difficultyMin = 0;
    int difficultyMax = 0;
    int numQuestion = 0;
    float threshold = 0.8f;
    int failedRounds = 0;
};
