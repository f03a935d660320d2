/*
 * Stacks a riddle's title, its question and an empty answer box over a balloon, with the friend
 * and a badge in the bottom corners. The question and the box are placed from the balloon's
 * bounds, and the strips from the box's, so each has to be added before the next.
 */
#include "humor/riddle_card.h"

#include "frontend/ui/answer_field.h"
#include "frontend/ui/basics.h"
#include "humor/riddle_text.h"

using namespace engine;

RiddleCard::RiddleCard(const DatabaseEntry& riddle, FriendId friendId) {
    constexpr float textWidth = 420;
    setContentSize({width, height});
    addChild(std::make_shared<LayerColor>(palette::sky, getContentSize()));

    const Rect balloon = add(ui::balloon({478, 488}), {width / 2, height - 23}, anchor::top)->getBoundingBox();
    add(riddle_text::title(riddle, textWidth), {width / 2, height - 84});
    add(riddle_text::question(riddle, textWidth), balloon.center() + Vec2{0, 30});
    const Node* box =
        add(ui::AnswerField::createBox(balloon.width), {width / 2, balloon.bottom() + 50}, anchor::bottom);
    addStrips(static_cast<int>(riddle.answer.size()), box->getBoundingBox().center() - Vec2{0, 20});

    add(Sprite::create(cast::bust(friendId, cast::Mood::Thinking)), {30, 30}, anchor::bottomLeft);
    add(Sprite::create("images/badge.png"), {width - 30, 30}, anchor::bottomRight);
}

void RiddleCard::addStrips(int count, Vec2 middle) {
    // Strips stand 30 apart and are centred on `middle`: four of them sit at -45, -15, 15 and 45.
    for (int i = 0; i < count; ++i) add(Sprite::create("input_strip.png"), middle + Vec2{30 * i - 15 * (count - 1), 0});
}
