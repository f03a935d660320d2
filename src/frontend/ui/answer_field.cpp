/*
 * Lays out the box, the check button and an empty row node, and fills the row anew at each `show`.
 * Letters and strips are the row's children, so scaling that one node fits the whole answer.
 */
#include "frontend/ui/answer_field.h"

#include <algorithm>

#include "frontend/ui/basics.h"

using namespace engine;

namespace ui {
namespace {

constexpr float slotPitch = 24;
constexpr Color helpColor{124, 32, 5};

}  // namespace

std::shared_ptr<NineSlice> AnswerField::createBox(float balloonWidth) {
    return NineSlice::create("input_text_bg.png", {12, 12, 4, 4}, {balloonWidth - 140, 65});
}

AnswerField::AnswerField(const Rect& balloon, Click onCheck) {
    box = add(createBox(balloon.width), {balloon.left() + 24, balloon.bottom() + 50}, anchor::bottomLeft);
    const float y = getBox().center().y;
    add(button("input_btn.png", std::move(onCheck)), {balloon.right() - 18, y}, anchor::right);
    letterRow = add(std::make_shared<Node>(), {getBox().left() + 24, y});
}

void AnswerField::show(const LetterSlots& slots) {
    letterRow->removeAllChildren();
    for (const auto& slot : slots.getSlots()) {
        const float x = slotPitch * static_cast<float>(slot.column);
        if (slot.shown) letterRow->add(label({slot.shown}, 28, slot.isHelp ? helpColor : palette::leaf), {x, 0});
        letterRow->add(Sprite::create("input_strip.png"), {x, -20});
    }
    // Without slots there is no last one to measure, and `back()` must not be called.
    if (slots.getSlots().empty()) return;

    // A long answer shrinks to fit the box, rather than run under the check button and off the screen.
    const float room = getBox().right() - 8 - letterRow->getPosition().x;
    // The half pitch covers the right half of the last letter. With 19 as the last column the
    // length is 24 * 19.5 = 468, so a room of 351 gives a scale of 0.75.
    const float length = slotPitch * (static_cast<float>(slots.getSlots().back().column) + 0.5f);
    letterRow->setScale(std::min(room / length, 1.0f));
}

}  // namespace ui
