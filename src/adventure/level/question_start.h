#pragma once

#include <functional>

#include "engine/scene/node.h"

class Examiner;

/// The examiner announces his round: the subject, the number of questions, the pass mark and how hard it is. The
/// player takes it on or walks away. Its owner takes it off.
class QuestionStart final : public engine::Node {
public:
    enum Code { Cancelled = 0, Ready = 1 };

    QuestionStart(const Examiner* examiner, float width, float height, std::function<void(int)> callback);

private:
    void addDifficultyMeter(const Examiner& examiner, engine::Vec2 top);
};
