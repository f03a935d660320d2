/*
 * Builds the panel that opens a round of questions, reading what it shows from the examiner once,
 * in the constructor, without keeping the pointer. The texts hang from the top of the speech
 * balloon and the buttons stand on its bottom, so both follow the panel's size. A tap only passes
 * a code to the callback; the panel does not remove itself.
 */
#include "adventure/level/question_start.h"

#include "adventure/maze/examiner.h"
#include "framework/util.h"
#include "frontend/ui/basics.h"
#include "frontend/ui/buttons.h"

using namespace engine;

namespace {

std::string passMark(const Examiner& examiner) {
    // This type states its mark in words, whatever the threshold says, with a shorter text for a
    // single question.
    if (examiner.getQuestionType() == Asbun)
        return examiner.getNumQuestion() == 1 ? "Harus benar!" : "Harus benar semua!";
    // The cast drops any fraction of a percent; the default share of 0.8 shows as 80.
    return "Score minimal : " + Util::to_string(static_cast<std::int64_t>(examiner.getThreshold() * 100));
}

}  // namespace

QuestionStart::QuestionStart(const Examiner* examiner, float width, float height, std::function<void(int)> callback) {
    addChild(ui::wallpaper({width, height}));
    const Rect balloon = add(ui::balloon({width - 60, height - 340}), {30, 290}, anchor::bottomLeft)->getBoundingBox();
    add(Sprite::create("q1_start.png"), {20, 20}, anchor::bottomLeft);

    const QuestionType type = examiner->getQuestionType();
    const float top = balloon.top() - 70;
    const std::string heading = type == MitosFakta ? "Mitos Fakta" : type == Campuran ? "" : subjectName(type);
    add(ui::label(heading, 36), {70, top}, anchor::bottomLeft);
    add(ui::label("Jumlah Soal : " + Util::to_string(examiner->getNumQuestion()), 30), {70, top - 90},
        anchor::bottomLeft);
    add(ui::label(passMark(*examiner), 30), {70, top - 125}, anchor::bottomLeft);
    // These two types get no meter, so their difficulty range is not shown.
    if (type != MitosFakta && type != Asbun) addDifficultyMeter(*examiner, {width / 2, top - 125});

    const ui::ButtonStyle style{.width = 340};
    add(ui::captionedButton(ui::Tone::Green, "Siap", ui::withSound("button3", [callback] { callback(Ready); }), style),
        {width / 2, balloon.bottom() + 90});
    add(ui::captionedButton(ui::Tone::Amber, "Batal", ui::withSound("button4", [callback] { callback(Cancelled); }),
                            style),
        {width / 2, balloon.bottom() + 180});
}

void QuestionStart::addDifficultyMeter(const Examiner& examiner, Vec2 top) {
    add(Sprite::create("separator.png"), top - Vec2{0, 25});
    add(ui::label("Tingkat Kesulitan", 32), top - Vec2{0, 60});
    const Node* meter = add(Sprite::create("images/diff_meter.png"), top - Vec2{0, 120});
    Node* needle = add(Sprite::create("images/diff_meter_arrow.png"), meter->getPosition() - Vec2{0, 16.16f});
    // Puts the pivot 9.29 pixels above the needle's lower edge, whatever the picture's height, so
    // that it turns about that point and not its middle.
    needle->setAnchorPoint({0.5f, 9.29f / needle->getContentSize().height});

    // The four difficulties lie on a dial of 108 degrees.
    const auto middle = (std::int64_t{examiner.getDifficultyMin()} + examiner.getDifficultyMax()) / 2;
    // Difficulty 1 gives -54 degrees and 4 gives 54. A range of 2 to 3 has the whole-number middle
    // 2, so the needle stands at -18.
    needle->setRotation(static_cast<float>(middle - 1) / 3 * 108 - 54);
}
