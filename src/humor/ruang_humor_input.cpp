// The humor room's answer: typing it, checking it, and the help letters.

#include <utility>

#include "core/save/g_data.h"
#include "frontend/ui/basics.h"
#include "frontend/widgets/score_box.h"
#include "frontend/widgets/v_keyboard.h"
#include "humor/ruang_humor.h"
#include "humor/video_help.h"

using namespace engine;

namespace {

constexpr int pointsPerRiddle = 100;

}  // namespace

void RuangHumor::onKeyboard(int code, int value) {
    if (mode != Mode::Think) return;
    switch (code) {
    case VKeyboard::Letter: addLetter(static_cast<char>(value)); break;
    case VKeyboard::Back: eraseLetter(); break;
    case VKeyboard::Clear: letterSlots.clearTyped(); break;
    }
    refreshInput();
}

void RuangHumor::refreshInput() {
    answerField->show(letterSlots);
    keyboard->onInputCheck(getKeyboard());
}

void RuangHumor::onAnswer(const std::string& typed) {
    if (typed != letterSlots.getWanted()) {
        setPicSad();
        ui::playSound("answ_wrong");
        return;
    }
    sparks->add(ui::fireworks(), {getWidth() / 2, getHeight() - 70});
    showAnswer();

    GData* data = GData::getInstance();
    data->setHumorTotalScore(data->getHumorTotalScore() + pointsPerRiddle);
    scoreBox->setScore(data->getHumorTotalScore());
    // Before the report, which moves the saved index on to the next riddle.
    clearHelp();
    call(Solved);

    setModeAnswered();
    ui::playSound("answ_correct");
    ui::playSound("cheers");
}

void RuangHumor::showAnswer() {
    using namespace action;
    const Vec2 at{getWidth() / 2, balloon->getBoundingBox().bottom() + 100};
    writing->add(ui::label(riddle->answer, 32, palette::leaf), at)
        ->runAction(repeatForever(sequence({easeSineInOut(scaleTo(0.5f, 1.3f)), easeSineInOut(scaleTo(0.3f, 1))})));
}

void RuangHumor::checkPrevHelp() {
    GData* data = GData::getInstance();
    letterSlots.restoreHelp(data->getHumorHelp(data->getHumorID()));
}

void RuangHumor::clearHelp() {
    GData* data = GData::getInstance();
    data->removeHumorHelp(data->getHumorID());
}

void RuangHumor::onReward() {
    // Once the riddle is solved, the saved index belongs to the next one.
    if (mode != Mode::Think || !letterSlots.revealHelp()) return;
    letterSlots.clearTyped();
    ui::playSound("power_up");
    GData* data = GData::getInstance();
    data->setHumorHelp(data->getHumorID(), letterSlots.getHelpText());
    refreshInput();
}

void RuangHumor::offerHelp() {
    if (mode != Mode::Think || isHelpFull()) return;
    ui::playSound("button3");
    showVideoHelp();
}

void RuangHumor::showVideoHelp() {
    // A finger can still be on the help button when the back key pauses the room.
    if (videoHelp || pauseScreen) return;
    auto* panel = addOverlay(std::make_shared<VideoHelp>(getWidth(), getHeight()));
    panel->setCallback([this](Node*, int code, int) {
        hideVideoHelp();
        if (code == VideoHelp::Watch) call(WantVideo);
    });
    videoHelp = panel;
}

void RuangHumor::hideVideoHelp() {
    removeLater(std::exchange(videoHelp, nullptr));
}
