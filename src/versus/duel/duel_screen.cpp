/*
 * Runs a duel from the first question to the result page. `build` asks the owner for questions,
 * and `setQuestions` starts a loop: `showNextQuestion` opens the decision, `onAccept` plays the
 * question over the screen, and `onResult` refreshes the cards and shows the next one. When the
 * list is used up, `onCompleted` opens the result page and reports a win. The two cards hold the
 * score throughout the loop.
 */
#include "versus/duel/duel_screen.h"

#include <tuple>

#include "core/save/g_data.h"
#include "framework/event_tracker.h"
#include "framework/layer_block.h"
#include "frontend/panels/share_screen.h"
#include "frontend/ui/basics.h"
#include "frontend/widgets/g_timer.h"
#include "versus/computer_player.h"
#include "versus/duel/duel_player.h"
#include "versus/duel/duel_question.h"
#include "versus/duel/duel_result.h"

using namespace engine;

DuelScreen::DuelScreen(std::shared_ptr<DuelOpponent> rival) : opponent(std::move(rival)) {
    addChild(LayerBlock::create(palette::sky));
    const Rect box =
        add(ui::card({getWidth() - 60, 372}), {getWidth() / 2, getHeight() - 64}, anchor::top)->getBoundingBox();
    questionText =
        add(ui::paragraph("", 32, palette::black, {393, 233}, TextHAlignment::Center, TextVAlignment::Center),
            box.center());
    std::tie(humanCard, opponentCard) = Player::addPair(*this, *opponent, box, 40);

    const Vec2 between{getWidth() / 2, humanCard->getPosition().y};
    // Shared by the button and the timer: letting the time run out counts as refusing, so the
    // opponent answers first.
    const auto refuse = ui::withSound("button4", [this] { onAccept(opponentCard); });
    const auto accept = ui::withSound("button3", [this] { onAccept(humanCard); });
    acceptTimer = add(std::make_shared<GTimer>([refuse](int) { refuse(); }), between);
    acceptTimer->setTime(10, 3);
    refuseButton =
        add(ui::captionedButton(ui::Tone::Red, "Tolak", refuse, {.color = palette::white}), between - Vec2{0, 156});
    acceptButton =
        add(ui::captionedButton(ui::Tone::Green, "Terima", accept, {.color = palette::white}), between - Vec2{0, 236});
    // Nothing can be decided before the questions arrive, so the buttons stay locked and the timer
    // stands still until then.
    setDeciding(false);
}

void DuelScreen::setQuestions(Questions list) {
    questions = computer_player::playable(std::move(list));
    setupCounter();
    showNextQuestion();
}

void DuelScreen::setupCounter() {
    dots = add(std::make_shared<ui::ProgressDots>(questions.size()), {getWidth() / 2, getHeight() - 24});
}

void DuelScreen::showNextQuestion() {
    // An empty list ends here on the first call, with 0 against 0, which the result page treats as
    // a draw.
    if (nextQuestion == std::ssize(questions)) return onCompleted();
    questionText->setString(questions[nextQuestion]->question);
    setDeciding(true);
    // The dot belongs to the question before this one: showing index 2 marks dot 1 as played.
    dots->setMark(nextQuestion - 1, ui::ProgressDots::Mark::Played);
    // From here on the question on show is `nextQuestion - 1`, which is what `onAccept` plays.
    ++nextQuestion;
}

void DuelScreen::setDeciding(bool deciding) {
    refuseButton->setTouchEnabled(deciding);
    acceptButton->setTouchEnabled(deciding);
    deciding ? acceptTimer->reset() : acceptTimer->stop();
}

void DuelScreen::onAccept(Player* who) {
    // Without this the timer could run out during the question and open a second one on top of it.
    setDeciding(false);
    add(std::make_shared<Question>(Size{getWidth(), getHeight()}, questions[nextQuestion - 1], humanCard, opponentCard,
                                   who == opponentCard))
        ->setCallback([this](Node* turn, int, int) {
            // The question is still inside its own callback here, so its removal has to wait.
            removeLater(turn);
            onResult();
        });
}

void DuelScreen::onResult() {
    humanCard->refresh();
    opponentCard->refresh();
    showNextQuestion();
}

void DuelScreen::onCompleted() {
    const int points = humanCard->getPoint();
    const int against = opponentCard->getPoint();
    add(std::make_shared<DuelScreenResult>(getWidth(), getHeight(), points, against, opponent->getReward(),
                                           opponent.get()))
        ->setCallback([this](Node*, int code, int friendId) {
            code == DuelScreenResult::Confirmed ? call(Leave) : showShareScreen(friendId);
        });
    // A draw adds no score, reports no win and sends no event.
    if (points == against) return;

    if (points > against) {
        // The total grows by the human's own points, not by the lead: a win by 20 to -10 adds 20.
        GData::getInstance()->setDuelTotalScore(GData::getInstance()->getDuelTotalScore() + points);
        call(Won);
    }
    // The analytics tell it from the opponent's side.
    Vanto::EventTracker::getInstance()->trackEvent("duel_" + opponent->getName() +
                                                   (points > against ? "_lose" : "_win"));
}

void DuelScreen::showShareScreen(FriendId friendId) {
    addChild(ShareScreen::closingIn(*this, friendId, [this] { call(ShareWanted); }));
}
