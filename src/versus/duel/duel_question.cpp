/*
 * Plays one question as a chain of turns. `passTo` gives the turn to a side; the human then
 * answers with a button or runs out of time, while the computer's answer goes through delayed
 * steps from `cpuThink` to `checkCPUAnswer`. Both paths end in `judge`, which scores the answer
 * and, a second later, either passes the turn on, once at most, or reports `Over`. Points go
 * straight to the cards, but refreshing them is left to the owner.
 */
#include "versus/duel/duel_question.h"

#include <utility>

#include "framework/layer_block.h"
#include "framework/util.h"
#include "frontend/ui/basics.h"
#include "frontend/widgets/g_timer.h"

using namespace engine;

DuelScreen::Question::Question(Size size, ::Question entry, Player* human, Player* opponent, bool opponentFirst)
    : question(std::move(entry)), human(human), opponent(opponent) {
    setContentSize(size);
    addChild(LayerBlock::create(palette::sky));
    humanPhoto = add(Sprite::create(human->getPhoto()), {80, 0}, anchor::bottom);
    opponentPhoto = add(Sprite::create(opponent->getPhoto()), {size.width - 70, 0}, anchor::bottom);
    balloon = add(ui::balloon({size.width - 60, size.height - 190}), {size.width / 2, 150}, anchor::bottom);
    questionArea = add(std::make_shared<Node>());
    questionArea->add(ui::paragraph(question->question, 32, palette::black, {393, 0}, TextHAlignment::Center),
                      {size.width / 2, balloon->getBoundingBox().top() - 30}, anchor::top);
    createButtons();
    const auto onTimeUp = [this](int) {
        // When the human's time runs out, `noAnswer` is judged like a tapped answer. On the
        // opponent's turn the timer has no say, because his answer comes from the delayer.
        if (!opponentsTurn) onAnswer(computer_player::noAnswer);
    };
    timer = add(std::make_shared<GTimer>(onTimeUp), {size.width / 2, 80});
    // This touches the photos, the balloon, the buttons and the timer, so all of them must exist
    // by now.
    passTo(opponentFirst ? opponent : human);
    scheduleUpdate();
}

void DuelScreen::Question::createButtons() {
    const float width = getContentSize().width;
    answerButtons = ui::addAnswerButtons(*questionArea, *question, width - 100, {width / 2, 250},
                                         [this](int index) { onAnswer(index); });
}

void DuelScreen::Question::setButtonsActive(bool active) {
    for (Button* button : answerButtons) button->setTouchEnabled(active);
}

void DuelScreen::Question::setHumanActive(bool active) {
    humanPhoto->setVisible(active);
    opponentPhoto->setVisible(!active);
}

void DuelScreen::Question::passTo(const Player* side) {
    opponentsTurn = side == opponent;
    // The balloon's tail points at whoever has the turn.
    balloon->setScaleX(opponentsTurn ? -1 : 1);
    setHumanActive(!opponentsTurn);
    setButtonsActive(!opponentsTurn);
    setActivePlayerThink();
    timer->reset();
    if (opponentsTurn) cpuThink();
}

void DuelScreen::Question::onAnswer(int answer) {
    // Kept only when the human goes first, for `cpuThink2` to hand to `chooseAnswer`. When he goes
    // second, `passed` is already true and the value stays `noAnswer`.
    if (!passed) humansFirstAnswer = answer;
    judge(answer);
}

void DuelScreen::Question::cpuThink() {
    delayer.addDelay(computer_player::thinkingTime(5), [this] { cpuThink2(); });
}

void DuelScreen::Question::cpuThink2() {
    cpuAnswer(computer_player::chooseAnswer(*question, opponent->getIQ(), humansFirstAnswer));
}

void DuelScreen::Question::cpuAnswer(int answer) {
    timer->stop();
    computersAnswer = answer;
    marker = computer_player::pointAt(*answerButtons[answer], opponent->getIcon());
    delayer.addDelay(1, [this] { checkCPUAnswer(); });
}

void DuelScreen::Question::checkCPUAnswer() {
    std::exchange(marker, nullptr)->removeFromParent();
    answerButtons[computersAnswer]->setHighlighted(false);
    judge(computersAnswer);
}

void DuelScreen::Question::judge(int answer) {
    // With the timer stopped and the buttons locked, a late tap or time-out cannot judge the same
    // turn again during the one-second wait.
    timer->stop();
    setButtonsActive(false);
    const bool isRight = answer == question->correct;
    isRight ? setActivePlayerHappy() : setActivePlayerSad();
    ui::playSound(isRight ? "answ_correct" : "answ_wrong");

    // A right answer earns 20 on the first try and 10 on the second; only a wrong first try costs
    // 10. If the first side misses and the second is right, they get -10 and +10; if both miss,
    // the second loses nothing.
    if (isRight) {
        questionArea->setVisible(false);
        getPoint(passed ? 10 : 20);
        showCorrectAnimation();
    } else if (!std::exchange(passed, true)) {
        getPoint(-10);
        delayer.addDelay(1, [this] { passTo(opponentsTurn ? human : opponent); });
        return;
    }
    delayer.addDelay(1, [this] { call(Over, 0); });
}

void DuelScreen::Question::getPoint(int points) {
    getActivePlayer()->addPoint(points);
    Node* plate = add(Sprite::create("rect1.png"), {getActivePic()->getPosition().x, 150});
    plate->add(ui::label((points > 0 ? "+" : "") + Util::to_string(points), 32,
                         points > 0 ? Color{227, 218, 26} : Color{227, 54, 26}),
               ui::middleOf(*plate));
    plate->setCascadeOpacityEnabled(true);
    plate->runAction(action::easeOut(action::moveBy(1, {0, 100}), 2));
    plate->runAction(action::fadeOut(1.2f));
}

void DuelScreen::Question::showCorrectAnimation() {
    const Size size = getContentSize();
    add(Sprite::create("images/benar.png"), {size.width / 2, size.height - 150})->runAction(action::fadeOut(2));
}
