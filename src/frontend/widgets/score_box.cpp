/*
 * Lays a number over a picture and takes its own size from that picture; the label is anchored at
 * its right edge, so longer scores grow leftwards.
 */
#include "frontend/widgets/score_box.h"

#include "framework/util.h"
#include "frontend/ui/basics.h"

using namespace engine;

ScoreBox::ScoreBox(int score) {
    setContentSize(add(Sprite::create("images/score.png"))->getContentSize());
    scoreLabel = add(ui::label("", 24, {24, 43, 21}), {getContentSize().width / 2 - 8, 0}, anchor::right);
    setScore(score);
}

void ScoreBox::setScore(int score) {
    scoreLabel->setString(Util::to_string(score));
}
