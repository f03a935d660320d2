/*
 * Runs a round in which the player types the answer. Key presses change `letterSlots`, which is
 * then drawn again in `inputField`; checking compares the shown text with the wanted one, and only
 * a match goes on to the base class. Help letters are bought with coins until the next one costs
 * more than the player has, after which the video button takes the place of the coin button.
 * Bought and rewarded letters both end in `addLetterHelp`.
 */
#include "adventure/question/question_screen_essay.h"

#include <algorithm>
#include <utility>

#include "core/save/g_data.h"
#include "core/save/settings.h"
#include "framework/util.h"
#include "frontend/ui/basics.h"
#include "frontend/ui/dialog_frame.h"
#include "frontend/widgets/g_timer.h"
#include "frontend/widgets/v_keyboard.h"

using namespace engine;

namespace {

constexpr int highestLetterPrice = 5;

}  // namespace

QuestionScreenEssayDialog::QuestionScreenEssayDialog(float width, float height) {
    ui::makeModal(*this, {width, height});
    const Rect frame = ui::DialogFrame::addTo(*this, "Bantuan", [this] { call(Closed, 0); })->getBoundingBox();
    add(ui::paragraph("Tonton video untuk mendapatkan satu huruf bantuan?", 28, palette::message, {311, 241}),
        frame.center());
    add(ui::captionedButton(ui::Tone::Green, "Oke", [this] { call(Accepted, 0); },
                            {.width = 180, .color = palette::charcoal}),
        {width / 2, frame.bottom() + 40}, anchor::bottom);
}

QuestionScreenEssay::QuestionScreenEssay(const Examiner* examiner, float width, float height)
    : QuestionScreen(examiner, width, height), controls(add(std::make_shared<Node>())) {
    controls->add(std::make_shared<VKeyboard>(width))->setCallback([this](Node*, int code, int letter) {
        onKey(code, letter);
    });
    // Has to run before the balloon is measured, since the field and the give-up button are placed
    // by its new bounds.
    makeRoomForKeyboard();

    const Rect bubble = balloon->getBoundingBox();
    controls
        ->add(ui::captionedButton(ui::Tone::Red, "Nyerah", [this] { endRound(Counted); }, {.width = 170}),
              {bubble.right(), bubble.top() + 3}, anchor::bottomRight)
        ->setScale(0.7f);
    inputField = controls->add(std::make_shared<ui::AnswerField>(bubble, [this] { checkInput(); }));
    // Needs `inputField`, as the buttons are placed by its box.
    addHelpButtons();
    showTotalCoins();
}

void QuestionScreenEssay::makeRoomForKeyboard() {
    const auto raise = [](Node* node, float by) { node->setPositionY(node->getPosition().y + by); };
    raise(examinerPicture, VKeyboard::height);
    raise(timer, 250);
    raise(itemsButton, 250);
    raise(balloon, 270);
    // The balloon loses as much height as it was raised by, 270.
    balloon->setContentSize({balloon->getContentSize().width, balloon->getContentSize().height - 270});
}

void QuestionScreenEssay::addHelpButtons() {
    const Vec2 at{inputField->getBox().left() - 5, inputField->getBox().top() + 10};
    letterHelpButton = controls->add(ui::button(
                                         "letter_help_btn.png", [this] { buyLetter(); }, "letter_help_btn_disable.png"),
                                     at, anchor::bottomLeft);
    priceLabel = letterHelpButton->add(ui::label("", 24, {26, 43, 16}), {110, 64}, anchor::bottomRight);
    // Shares the corner of the letter button, 10 to the right, because only one of the two is
    // meant to show at a time.
    videoButton = controls->add(ui::button("video_btn2.png", [this] { showVideoDialog(); }), at + Vec2{10, 0},
                                anchor::bottomLeft);
    hideVideoBtn();
    // Comes last because the switch touches both buttons. At this point the price is 1, so only a
    // player without a coin starts in video mode.
    if (GData::getInstance()->getTotalCoins() < letterPrice) setVideoHelpMode();
}

// Runs for each new question and needs the field and the price label to exist already. The price
// starts again at 1, while `videoHelpMode` is left as it is.
void QuestionScreenEssay::createInputText(const std::string& answer) {
    letterSlots = LetterSlots(answer);
    inputField->show(letterSlots);
    letterPrice = 1;
    updateCoinLabel();
}

void QuestionScreenEssay::onKey(int code, int letter) {
    switch (code) {
    case VKeyboard::Letter: addLetter(static_cast<char>(letter)); break;
    case VKeyboard::Back: eraseLetter(); break;
    case VKeyboard::Clear: clearInput(); break;
    }
    // One redraw serves all the keys, so the small editing methods in the header need not draw.
    inputField->show(letterSlots);
}

void QuestionScreenEssay::onAnswer(const std::string& typed) {
    // The base method takes the number of an answer and is hidden by this overload, hence the
    // qualified call.
    if (typed == letterSlots.getWanted()) return QuestionScreen::onAnswer(getQuestion().correct);
    setImageWrong();
    // A wrong answer does not end the question: the input is cleared for another try.
    clearInput();
    inputField->show(letterSlots);
    playSoundWrong();
}

void QuestionScreenEssay::onTimeUp() {
    // Running out of time forfeits the right answers so far. Giving up calls `endRound` directly
    // and keeps them.
    rightCount = 0;
    endRound(Counted);
}

void QuestionScreenEssay::showResult(Ending ending) {
    // An open offer would otherwise stay above the result; closing it also lifts its pause.
    hideVideoDialog();
    controls->setVisible(false);
    QuestionScreen::showResult(ending);
}

void QuestionScreenEssay::buyLetter() {
    // Checked before paying, so that no coins go when there is no room for another help letter.
    if (!isLetterHelpSpaceAvailable()) return;
    GData* data = GData::getInstance();
    data->addTotalCoins(-letterPrice);
    // The price just paid goes up by one for the next letter: 1, 2, 3, 4, 5, then 5 again.
    letterPrice = std::min(letterPrice + 1, highestLetterPrice);
    updateCoinLabel();
    updateTotalCoin();
    // Compares with the new price, not the one just paid. With 3 coins the first letter leaves 2,
    // enough for the next at 2; that one leaves 0 against a price of 3, and video mode begins.
    if (data->getTotalCoins() < letterPrice) setVideoHelpMode();
    addLetterHelp();
}

void QuestionScreenEssay::addLetterHelp() {
    // A video's reward can arrive after the round has ended, and is then dropped.
    if (isOver() || !letterSlots.revealHelp()) return;
    inputField->show(letterSlots);
    ui::playSound("power_up");
}

void QuestionScreenEssay::updateCoinLabel() {
    priceLabel->setString(Util::to_string(letterPrice));
}

// One way: nothing in this class sets the mode back.
void QuestionScreenEssay::setVideoHelpMode() {
    letterHelpButton->setEnabled(false);
    letterHelpButton->setVisible(false);
    videoHelpMode = true;
    showVideoBtn();
}

void QuestionScreenEssay::showVideoBtn() {
    // Called both on entering the mode and when a video gets cached, so the button appears
    // whichever happens last.
    videoButton->setVisible(videoHelpMode && Settings::rewaredAdsReady);
}

void QuestionScreenEssay::showVideoDialog() {
    if (!isLetterHelpSpaceAvailable()) return;
    auto* offer = add(std::make_shared<QuestionScreenEssayDialog>(getContentSize().width, getContentSize().height));
    // The dialog closes and the pause ends on either code; only `Accepted` goes on to ask for the
    // video.
    offer->setCallback([this](Node*, int code, int) {
        hideVideoDialog();
        if (code != QuestionScreenEssayDialog::Accepted) return;
        // Stays hidden until `showVideoBtn` runs again, which a newly cached video brings about.
        hideVideoBtn();
        report(HelpVideoWanted);
    });
    videoDialog = offer;
    setPause(true);
}

void QuestionScreenEssay::hideVideoDialog() {
    // The pointer is cleared in the same step, so a later call does not see the removed dialog.
    removeChild(std::exchange(videoDialog, nullptr));
    setPause(false);
}
