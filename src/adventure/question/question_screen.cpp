/*
 * Runs a round of questions and then turns the same screen into its result page. `setQuestion`
 * starts it; each answer or timeout goes through `onAnswer`, which marks the dots and calls
 * `showNextQuestion` until the list is used up. `endRound` is the gate to the result and lets only
 * the first caller through, whether the questions ran out or the examiner was skipped. The owner
 * learns of the result, and later of its confirmation, through the callback.
 */
#include "adventure/question/question_screen.h"

#include <utility>

#include "adventure/maze/examiner.h"
#include "core/items/pocket.h"
#include "core/save/g_data.h"
#include "engine/platform/random.h"
#include "engine/render/pictures.h"
#include "engine/ui/scroll_view.h"
#include "framework/util.h"
#include "frontend/panels/help_screen.h"
#include "frontend/ui/basics.h"
#include "frontend/widgets/g_timer.h"

using namespace engine;

// The examiner is kept as a plain pointer and read again for the result, so it must outlive the
// round. The balloon has to exist before the type badge, which is placed by its corner.
QuestionScreen::QuestionScreen(const Examiner* examiner, float width, float height) : examiner(examiner) {
    setContentSize({width, height});
    addChild(ui::wallpaper(getContentSize()));
    examinerPicture = add(Sprite::create("q1_big.png"), {20, 0}, anchor::bottomLeft);
    balloon = add(ui::balloon({width - 60, height - 180}), {30, 130}, anchor::bottomLeft);
    addTypeBadge();
    timer = add(std::make_shared<GTimer>([this](int) { onTimeUp(); }), {width / 2, 76});
    addItemsButton();
    questionArea = add(std::make_shared<Node>());
    // Drives `update`, without which the delayed return to the normal face would not happen.
    scheduleUpdate();
}

void QuestionScreen::addTypeBadge() {
    const auto name = ui::label(subjectName(examiner->getQuestionType()), 18, {131, 196, 88});
    const Size size{name->getContentSize().width + 30, pictures().get("q_type.png").size.height};
    const Rect corner = balloon->getBoundingBox();
    typeBadge = add(NineSlice::create("q_type.png", {17, 14, 5, 6}, size), {corner.right() - 12, corner.top() - 12},
                    anchor::topRight);
    typeBadge->add(name, ui::middleOf(*typeBadge));
}

void QuestionScreen::addItemsButton() {
    itemsButton = add(ui::button("items.png", ui::withSound("button1", [this] { showHelp(); })),
                      {getContentSize().width - 20, 20}, anchor::bottomRight);
    itemCountBadge = itemsButton->add(Sprite::create("items_count.png"), ui::middleOf(*itemsButton) + Vec2{-40, 40});
    itemCountLabel = itemCountBadge->add(ui::label("", 32), ui::middleOf(*itemCountBadge));
    // Needs both the badge and its label, so it comes last.
    updateItemCount();
}

void QuestionScreen::updateItemCount() {
    const std::size_t count = Pocket::getInstance()->getContent().size();
    itemCountLabel->setString(Util::to_string(count));
    itemCountBadge->setVisible(count > 0);
}

// Must run before any call to `updateTotalCoin`, since `coinLabel` is null until then.
void QuestionScreen::showTotalCoins() {
    coinLabel = add(std::make_shared<ui::CoinCounter>(0), {30, getContentSize().height - 4}, anchor::topLeft);
    updateTotalCoin();
}

void QuestionScreen::updateTotalCoin() {
    coinLabel->setCoins(GData::getInstance()->getTotalCoins());
}

void QuestionScreen::setQuestion(Questions list) {
    questions = std::move(list);
    // `showNextQuestion` increments before it reads, so the round begins at index 0.
    current = -1;
    setupCounter();
    showNextQuestion();
}

void QuestionScreen::setupCounter() {
    const Size size = getContentSize();
    counters = add(std::make_shared<ui::ProgressDots>(questions.size()), {size.width / 2, size.height - 24});
    // For a single question the dots are only hidden, because `onAnswer` still marks them.
    counters->setVisible(examiner->getNumQuestion() != 1);
}

void QuestionScreen::setPause(bool pause) {
    // Once the round is over, this holds the clock even when asked to go on.
    timer->setPause(pause || over);
}

void QuestionScreen::showNextQuestion() {
    // An empty list ends here on the first call, before any question is read.
    if (++current >= std::ssize(questions)) return endRound(Counted);
    fiftyFiftyUses = askFriendUses = 0;
    friendMarker = nullptr;
    timer->reset();
    questionArea->removeAllChildren();
    showQuestionText(getQuestion().question);
    createButtons(getQuestion());
}

void QuestionScreen::showQuestionText(const std::string& text) {
    const auto [width, height] = getContentSize();
    const auto label = ui::paragraph(text, 32, palette::black, {width - 120, 0});
    // The text hangs from `height - 100` and must stay above 460 to leave room for the answers. At
    // a height of 960, a label 300 high ends at 560 and fits; one 420 high would end at 440, so it
    // scrolls in a view 360 high that reaches from 880 down to 520.
    if (height - 100 - label->getContentSize().height >= 460) {
        questionArea->add(label, {60, height - 100}, anchor::topLeft);
    } else {
        questionArea->add(std::make_shared<ScrollView>(Size{width - 120, height - 600}, label), {60, height - 80},
                          anchor::topLeft);
    }
}

void QuestionScreen::createButtons(const DatabaseEntry& question) {
    answerButtons =
        ui::addAnswerButtons(*questionArea, question, balloon->getContentSize().width - 40, {}, [this](int index) {
            ui::playSound("button_answ");
            onAnswer(index);
        });
    arrangeButtons();
}

void QuestionScreen::arrangeButtons() {
    // Positions grow upwards, so the first button is the lowest. The balloon stands at 130 during
    // the round, which puts that button at 210.
    Vec2 at{getContentSize().width / 2, balloon->getPosition().y + 80};
    for (Button* button : answerButtons) {
        button->setPosition(at);
        at.y += ui::answerPitch;
    }
}

// A timeout arrives as -1 and is handled as a wrong answer. The mark is set before
// `showNextQuestion`, which moves `current` on.
void QuestionScreen::onAnswer(int index) {
    if (index == getQuestion().correct) {
        counters->setMark(current, ui::ProgressDots::Mark::Right);
        ++rightCount;
        setImageCorrect();
        playSoundCorrect();
    } else {
        counters->setMark(current, ui::ProgressDots::Mark::Wrong);
        setImageWrong();
        playSoundWrong();
    }
    showNextQuestion();
}

void QuestionScreen::playSoundCorrect() {
    ui::playSound("answ_correct");
}

void QuestionScreen::playSoundWrong() {
    ui::playSound("answ_wrong");
}

void QuestionScreen::react(const std::string& mood, int takes) {
    // `takes` is the number of pictures for that mood, counted from 1: "wrong" with 3 may give
    // `q1_wrong3.png`.
    examinerPicture->setSpriteFrame("q1_" + mood + Util::to_string(random::integer(1, takes)) + ".png");
    // Drops the reset still waiting from the previous answer, which would cut the new face short.
    delayer.clear();
    delayer.addDelay(2, [this] { examinerPicture->setSpriteFrame("q1_big.png"); });
}

void QuestionScreen::endRound(Ending ending) {
    // The flag is set before the result is built, so a call made from within the callback does
    // nothing.
    if (!std::exchange(over, true)) showResult(ending);
}

void QuestionScreen::showResult(Ending ending) {
    timer->stop();
    delayer.clear();
    hidePowerupAnimation();
    removeChild(std::exchange(picker, nullptr));
    questionArea->removeAllChildren();
    for (Node* node : std::initializer_list<Node*>{typeBadge, timer, itemsButton, examinerPicture})
        node->setVisible(false);

    // The guard avoids dividing by zero when there are no questions.
    const float ratio = questions.empty() ? 0 : static_cast<float>(rightCount) / static_cast<float>(questions.size());
    // The threshold is compared with the exact ratio, not the score. Two right out of three gives
    // about 0.667, which fails a threshold of 0.67, and the score is cut down to 66.
    const bool passed = ending == Waved || examiner->getThreshold() <= ratio;
    score = static_cast<int>(ratio * 100);

    const auto [width, height] = getContentSize();
    add(Sprite::create(passed ? "q1_success.png" : "q1_fail.png"), {20, 20}, anchor::bottomLeft);
    // The balloon loses 160 in height and rises by 160, from 130 to 290, so its top edge stays at
    // `height - 50` and the space below is freed for the result picture.
    balloon->setContentSize({width - 60, height - 340});
    balloon->setPositionY(290);
    addVerdict(passed, ending);
    const auto confirm = ui::withSound(passed ? "button3" : "button4",
                                       [this, passed] { report(passed ? PassConfirmed : FailConfirmed); });
    add(ui::answerButton("Terimakasih", width - 100, confirm), {width / 2, 370});

    ui::playSound(passed ? "pass" : "fail");
    // Sent after the score and the page are in place, so the callback can already read `getScore`.
    report(passed ? PassShown : FailShown);
    ui::playSound(passed ? "cheers" : "laugh");
}

// Reads `score`, so that must be set first. When the hero is waved through, only the verdict line
// is shown, without dots or a mark.
void QuestionScreen::addVerdict(bool passed, Ending ending) {
    const auto [width, height] = getContentSize();
    const Vec2 title{width / 2, height - 100};
    Label* verdict =
        add(ui::paragraph(passed ? "Kamu boleh lewat" : "Kamu belum boleh lewat", 32, palette::black, {width - 120, 0}),
            title - Vec2{0, 200});
    if (ending == Waved) {
        verdict->setAlignment(TextHAlignment::Center);
        counters->setVisible(false);
        return;
    }
    add(ui::label(passed ? "Selamat !" : "Maaf !", 64), title);
    const Rect caption = add(ui::label("Nilai kamu : ", 32), {60, title.y - 150}, anchor::bottomLeft)->getBoundingBox();
    // Placed by the caption's right and bottom edges, so the number follows the text whatever its
    // width.
    add(ui::label(Util::to_string(score), 32, passed ? palette::black : Color{255, 0, 0}),
        {caption.right(), caption.bottom()}, anchor::bottomLeft);
}

void QuestionScreen::report(Code code) const {
    if (callback) callback(code);
}
