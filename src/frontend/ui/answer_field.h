#pragma once

#include "engine/scene/sprite.h"
#include "frontend/ui/buttons.h"
#include "frontend/ui/letter_slots.h"

namespace ui {

/// The box of letter slots and the check button beside it, in the foot of a speech balloon. It goes into the
/// balloon's parent, at the origin.
class AnswerField final : public engine::Node {
public:
    /// The empty box, as it is in a balloon of that width.
    static std::shared_ptr<engine::NineSlice> createBox(float balloonWidth);

    AnswerField(const engine::Rect& balloon, Click onCheck);

    /// Call it after every change of the slots.
    void show(const LetterSlots& slots);

    engine::Rect getBox() const { return box->getBoundingBox(); }

private:
    engine::NineSlice* box;
    engine::Node* letterRow;
};

}  // namespace ui
