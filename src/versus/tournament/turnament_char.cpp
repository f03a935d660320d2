/*
 * Draws a contestant of a tournament match, whose face changes with his mood, and the box with a
 * name and a score.
 */
#include "versus/tournament/turnament_char.h"

#include "core/save/g_data.h"
#include "framework/util.h"
#include "frontend/ui/basics.h"

using namespace engine;

// The draw saves the skill as a percentage, so 20 to 90 become 0.2 to 0.9; dividing as integers
// would turn them all into 0.
TurnamentChar::TurnamentChar(FriendId id)
    : id(id),
      skill(static_cast<float>(GData::getInstance()->getTurnamentIQ(id)) / 100),
      face(add(Sprite::create(cast::bust(id)), {0, 0}, anchor::bottom)) {
    setActive(false);
}

void TurnamentChar::show(cast::Mood mood) {
    face->setSpriteFrame(cast::bust(id, mood));
    face->setVisible(true);
}

TurnamentScoreBox::TurnamentScoreBox(const std::string& name) {
    setContentSize(add(Sprite::create("tur_score_box.png"))->getContentSize());
    add(ui::label(name, 28, {34, 26, 4}), {0, 20});
    scoreLabel = add(ui::label("0", 32, palette::score), {0, -18});
}

void TurnamentScoreBox::setScore(int score) {
    scoreLabel->setString(Util::to_string(score));
}
