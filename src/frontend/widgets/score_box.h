#pragma once

#include "engine/text/label.h"

/// The score badge, centred on its position.
class ScoreBox final : public engine::Node {
public:
    explicit ScoreBox(int score);

    void setScore(int score);

private:
    engine::Label* scoreLabel;
};
