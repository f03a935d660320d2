/*
 * Plays a match as a chain of delayed steps. showNextQuestion deals a question to the side whose
 * turn it is; a button, the timer or the computer's choice then ends in checkAnswer, which scores
 * it and after a second calls showNextQuestion again. When the questions run out, completed
 * presents the result and saves a win. The turn follows from nextQuestion alone: even numbers
 * belong to the left side, odd ones to the right.
 */
#include "versus/tournament/turnament_vs.h"

#include <algorithm>
#include <utility>

#include "core/save/g_data.h"
#include "engine/platform/random.h"
#include "framework/media_map.h"
#include "frontend/ui/basics.h"
#include "frontend/ui/counters.h"
#include "frontend/widgets/g_timer.h"
#include "versus/computer_player.h"

using namespace engine;

namespace {

constexpr int pointsPerAnswer = 20;

}  // namespace

TurnamentVS::TurnamentVS(int matchId, FriendId playerA, FriendId playerB, Questions list)
    : matchId(matchId), questions(computer_player::playable(std::move(list))) {
    addChild(ui::backdrop(palette::sky));
    const float middle = getWidth() / 2;
    box = add(NineSlice::create("round_rect.png", {20, 20, 4, 4}, {getWidth() - 60, 600}), {middle, getHeight() - 60},
              anchor::top)
              ->getBoundingBox();
    questionText =
        add(ui::paragraph("", 32, palette::black, {box.width - 60, 0}), {60, box.top() - 32}, anchor::topLeft);
    buttonHolder = add(std::make_shared<Node>(), {middle, box.bottom() + 60});
    progressHolder = add(std::make_shared<Node>(), {middle, box.top() + 26});
    // addSide places things relative to the box, so the box is laid out before this line.
    // checkPlayerOrder in turn needs the sides and the tag that addSide sets.
    sides = {addSide(playerA, 1), addSide(playerB, -1)};
    checkPlayerOrder();
    showNextQuestion();
}

/// `inward` is 1 on the left and -1 on the right.
TurnamentVS::Side TurnamentVS::addSide(FriendId id, float inward) {
    // On a screen 640 wide this gives x 80 on the left and 560 on the right.
    const Side side{add(std::make_shared<TurnamentChar>(id), {getWidth() / 2 - inward * (getWidth() / 2 - 80), 0}),
                    add(std::make_shared<TurnamentScoreBox>(cast::name(id)))};
    const Vec2 half = ui::middleOf(*side.scoreBox);
    side.scoreBox->setPosition({box.center().x - inward * (box.width / 2 - half.x), box.bottom() - 20 - half.y});
    if (side.player->isCPU()) {
        side.scoreBox->add(Sprite::create("cpu.png"), {0, -70});
    } else {
        // Set only for a human side. The rest of the class takes a null tag to mean that two
        // computers play.
        humanTag = add(Sprite::create("you2.png"), side.scoreBox->getPosition() - Vec2{0, 70});
    }
    return side;
}

// Reorders the questions so that alternating turns give the human the first half. With six
// questions and the human on the right, the order becomes 3, 0, 4, 1, 5, 2. An odd question at the
// end is dropped, which gives both sides the same number. Two computers keep the list as it came.
void TurnamentVS::checkPlayerOrder() {
    if (!humanTag) return;
    const std::size_t half = questions.size() / 2;
    Questions dealt;
    for (std::size_t i = 0; i < half; ++i) {
        for (const Side& side : sides) dealt.push_back(questions[side.player->isCPU() ? half + i : i]);
    }
    questions = std::move(dealt);
}

void TurnamentVS::showNextQuestion() {
    for (const Side& side : sides) side.player->setActive(false);
    buttonHolder->removeAllChildren();
    progressHolder->removeAllChildren();
    removeTimer();
    // An empty list ends here at once, as a draw at 0 to 0.
    if (nextQuestion == std::ssize(questions)) return completed();

    ui::playSound("turnament_start");
    question = questions[nextQuestion];
    questionText->setString(question->question);
    createButtons();
    createCounter();
    activePlayer = sides[nextQuestion % 2].player;
    activePlayer->setThink();
    // On the computer's turn the buttons are only there to look at, so a tap cannot answer for it.
    setButtonsEnables(!activePlayer->isCPU());
    activePlayer->isCPU() ? cpuThink(activePlayer) : addTimer();
    // Still in time for the current question, because the computer's skill is read only when its
    // thinking time is over. It has to come before the increment, since it compares the index of
    // the question on show.
    checkIfAboutToDraw();
    ++nextQuestion;
}

void TurnamentVS::createButtons() {
    answerButtons = ui::addAnswerButtons(*buttonHolder, *question, box.width - 60, {0, 0}, [this](int index) {
        ui::playSound("button_answ");
        checkAnswer(index);
    });
}

void TurnamentVS::createCounter() {
    using Mark = ui::ProgressDots::Mark;
    auto* dots = progressHolder->add(std::make_shared<ui::ProgressDots>(questions.size()));
    // At the third question nextQuestion is 2, so dots 0 and 1 are marked as played and dot 2 as
    // current.
    for (int i = 0; i <= nextQuestion; ++i) dots->setMark(i, i < nextQuestion ? Mark::Played : Mark::Current);
}

void TurnamentVS::setButtonsEnables(bool enabled) {
    for (Button* button : answerButtons) button->setTouchEnabled(enabled);
}

void TurnamentVS::addTimer() {
    timer = add(std::make_shared<GTimer>([this](int) { onTimeUp(); }), {getWidth() / 2, 95});
}

void TurnamentVS::removeTimer() {
    // The field is cleared along with the removal, so that checkAnswer does not stop a timer that
    // is gone on the computer's next turn.
    removeChild(std::exchange(timer, nullptr));
}

void TurnamentVS::onTimeUp() {
    // Running out of time takes the same path as an answer, so the turn is scored and passed on in
    // one place.
    checkAnswer(computer_player::noAnswer);
}

void TurnamentVS::cpuThink(const TurnamentChar*) {
    delayer.addDelay(computer_player::thinkingTime(4), [this] { onCpuAnswer(); });
}

void TurnamentVS::onCpuAnswer() {
    const int answer = computer_player::chooseAnswer(*question, activePlayer->getIQ());
    marker = computer_player::pointAt(*answerButtons[answer], cast::head(activePlayer->getId()));
    ui::playSound("button3");
    // The marker stays on the chosen answer for 1.3 seconds before it counts. The answer is
    // captured by value because the local variable is gone by then.
    delayer.addDelay(1.3f, [this, answer] { checkAnswer(answer); });
}

void TurnamentVS::checkAnswer(int answer) {
    // The next question comes a second later. Until then neither another tap nor the timer may
    // answer this one again, so both are shut off first.
    setButtonsEnables(false);
    if (timer) timer->stop();
    buttonHolder->removeChild(std::exchange(marker, nullptr));

    if (answer == question->correct) {
        activePlayer->setHappy();
        activePlayer->addScore(pointsPerAnswer);
        ui::playSound("answ_correct");
    } else {
        activePlayer->setSad();
        ui::playSound("answ_wrong");
    }
    for (const Side& side : sides) side.scoreBox->setScore(side.player->getScore());
    delayer.addDelay(1, [this] { showNextQuestion(); });
}

/// Nobody wants to watch two computers draw again and again: if both are perfect so far, one of them must guess.
void TurnamentVS::checkIfAboutToDraw() {
    const int count = static_cast<int>(questions.size());
    const auto isPerfect = [&](const Side& side) {
        // With ten questions each side has answered four when the last pair begins, so a perfect
        // score is 4 * 20 = 80.
        return side.player->getScore() == (count / 2 - 1) * pointsPerAnswer;
    };
    // Question count - 2 opens the last pair, so both sides still have one answer to give and
    // either can be the one to slip.
    if (humanTag || nextQuestion != count - 2 || !std::ranges::all_of(sides, isPerfect)) return;
    sides[random::integer(0, 1)].player->setIQ(0);
}

void TurnamentVS::completed() {
    questionText->setVisible(false);
    if (humanTag) humanTag->setVisible(false);
    const float middle = getWidth() / 2;
    std::string result = "Draw !!";

    // Above zero the left side wins, below zero the right one.
    const int lead = sides[0].player->getScore() - sides[1].player->getScore();
    if (lead == 0) {
        for (const Side& side : sides) side.player->setNormal();
        present(sides[0], {middle - 100, box.bottom() + 250});
        present(sides[1], {middle + 100, box.bottom() + 250});
    } else {
        const Side& winner = sides[lead > 0 ? 0 : 1];
        const Side& loser = sides[lead > 0 ? 1 : 0];
        GData* data = GData::getInstance();
        data->setTurnamentWin(winner.player->getId());
        data->setTurnamentLose(loser.player->getId());
        // Only a win gets here, so after a draw the save still points to the same match.
        data->setTurnamentMatchId(matchId + 1);

        result = (winner.player->isCPU() ? cast::name(winner.player->getId()) : "Kamu") + " menang !!";
        // showNextQuestion has hidden both faces. A mood brings the winner's back, while the loser
        // gets none and stays hidden.
        winner.player->setHappy();
        present(winner, {middle, box.bottom() + 330});
        loser.scoreBox->setVisible(false);
        add(ui::fireworks(), {middle, getHeight() - 40});
        ui::playSound("cheers");
    }

    add(ui::label(result, 40, {33, 55, 19}), {middle, box.top() - 100});
    add(ui::captionedButton(ui::Tone::Green, "OKE", [this] { call(Finished); },
                            {.color = palette::white, .fontSize = 36}),
        {middle, box.bottom() - 80});
    delayer.addDelay(0.5f, [] { MediaMap::getInstance()->playMusicFade("intro", true, 1); });
}

void TurnamentVS::present(const Side& side, Vec2 feet) {
    // The score box hangs 64 below the feet, so the side moves as one when it is brought to the
    // middle.
    side.player->setPosition(feet);
    side.scoreBox->setPosition(feet - Vec2{0, 64});
}
