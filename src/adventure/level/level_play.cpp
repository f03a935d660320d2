/*
 * Handles what the hero meets: examiners, gates and pick-ups. stopAt opens a dialog, which pauses
 * the level, and its answer either opens the way or sends him back with turnBack. Opening follows
 * a fixed pattern: disable the turn, remove its blocks, then call findHerosTurnsAgain, because the
 * maze may have deleted turns that he points to. Pick-ups are found by polling the figure layer
 * around him.
 */
#include <utility>

#include "adventure/level/level.h"
#include "adventure/level/live_count.h"
#include "adventure/level/question_start.h"
#include "adventure/question/question_screen_essay.h"
#include "core/items/pocket.h"
#include "core/save/g_data.h"
#include "framework/media_map.h"
#include "framework/util.h"
#include "frontend/panels/generic_dialog.h"
#include "frontend/ui/basics.h"

using namespace engine;

void Level::pauseMusic() {
    MediaMap::getInstance()->pauseMusic("level", 1);
}

void Level::resumeMusic() {
    MediaMap::getInstance()->resumeMusic("level", 1, 1);
}

// Examiners.

void Level::showQuestionStart(Examiner* met) {
    setPause(true);
    examiner = met;
    questionStart = addOverlay(std::make_shared<QuestionStart>(met, getWidth(), getHeight(), [this](int code) {
        hideQuestionStart();
        // The level stays paused from this dialog to the question screen; hideQuestionStart has
        // resumed nothing but the music.
        if (code == QuestionStart::Ready) return showQuestion(examiner);
        // Must come before turnBack, as onSwipe refuses to move him while paused.
        setPause(false);
        turnBack();
    }));
    ui::playSound("popup");
    pauseMusic();
}

void Level::hideQuestionStart() {
    removeLater(std::exchange(questionStart, nullptr));
    resumeMusic();
}

void Level::showQuestion(Examiner* asking) {
    examiner = asking;
    setPause(true);
    questionScreen = addOverlay(asking->getQuestionType() == Asbun
                                    ? std::make_shared<QuestionScreenEssay>(asking, getWidth(), getHeight())
                                    : std::make_shared<QuestionScreen>(asking, getWidth(), getHeight()));
    // The screen must exist by now, since the host answers with setQuestions, which uses it
    // unchecked.
    call(QuestionsWanted, 0);
    questionScreen->setCallback([this](int code) { onRoundReport(code); });
    pauseMusic();
}

void Level::setQuestions(Questions questions) {
    questionScreen->setQuestion(std::move(questions));
}

void Level::onRoundReport(int code) {
    switch (code) {
    case QuestionScreen::PassShown:
    case QuestionScreen::FailShown:
        // After the jingle. Confirming the result sooner has resumed it already.
        delayer.addDelay(3, [this, shown = questionScreen->weak_from_this()] {
            if (!shown.expired()) resumeMusic();
        });
        break;
    case QuestionScreen::PassConfirmed:
    case QuestionScreen::FailConfirmed:
        examiner->setResult(code == QuestionScreen::PassConfirmed);
        // onFailed walks him back through onSwipe, which needs the pause lifted.
        setPause(false);
        code == QuestionScreen::PassConfirmed ? onPassed() : onFailed();
        // After onPassed, which still reads the score from the screen.
        removeLater(std::exchange(questionScreen, nullptr));
        updateGUI();
        resumeMusic();
        break;
    case QuestionScreen::HelpVideoWanted: askForVideo(Reward::HelpLetter); break;
    }
}

void Level::onPassed() {
    // Forced, because an examiner's type would otherwise suppress the arrows.
    showArrows(*examiner, true);
    removeExaminer(examiner);
    maze.removeBlocks(*examiner);
    findHerosTurnsAgain();
    score += questionScreen->getScore();
}

void Level::removeExaminer(Examiner* passed) {
    passed->setDisable();
    // Leaves the sprite's slot empty, so the figure layer no longer shows or finds it.
    passed->getSprite()->removeFromParent();
}

void Level::onFailed() {
    turnBack();
    liveCount->reduce();
    if (liveCount->getLives() > 0) return;
    // From here on steer ignores the player and pausing is refused, while the walk back goes on.
    // The panel follows three seconds later.
    playState = PlayState::Failed;
    delayer.addDelay(3, [this] { levelFailed(); });
}

// Gates.

void Level::passCoinGate(CoinGate& gate) {
    gate.setDisable();
    maze.removeBlocks(gate);
    // Sent on while the gate still exists: currentTurn is this gate, and onSwipe calls its
    // onHeroExit. Removing the turn first would leave that pointer dangling.
    onSwipe(hero->getMoveDirection());
    maze.removeTurn(&gate);
    findHerosTurnsAgain();
    // Somebody else's block can hold him up right behind the gate.
    if (!hero->isMoving()) showArrows(maze.getStopAt(hero->getNode()->getPosition()), true);
}

Node* Level::showGateDialog(NodePtr keeper, const std::string& text, const std::string& secondButton,
                            std::function<void(int)> callback) {
    setPause(true);
    auto* dialog =
        addOverlay(std::make_shared<GenericDialog>(std::move(keeper), getWidth(), getHeight(), std::move(callback)));
    dialog->setText(text);
    dialog->addButtons("OK", secondButton);
    pauseMusic();
    return dialog;
}

void Level::showCoinGateDialog(const CoinGate* gate) {
    const auto keeper = Sprite::create("q_coin_big.png");
    keeper->add(ui::label(Util::to_string(gate->getNumCoins()), 50), {140, 125}, anchor::right);
    coinGateDialog = showGateDialog(keeper, "Tidak cukup coin untuk lewat!", "", [this](int) { hideCoinGateDialog(); });
}

void Level::showVideoGateDialog() {
    const auto keeper = Sprite::create("q_video_big.png");
    // stopAt has set waitingVideoGate just before. Choosing the video leaves the dialog open and
    // the level paused until openVideoGate closes both; a refusal turns him back but keeps the
    // gate waiting.
    if (waitingVideoGate->isVideoReady()) {
        videoGateDialog = showGateDialog(
            keeper, "Kamu harus tonton iklan kalau mau lewat !!", "Nggak mau",
            [this](int code) { code == GenericDialog::First ? askForVideo(Reward::OpenGate) : hideVideoGateDialog(); });
    } else {
        videoGateDialog =
            showGateDialog(keeper, "Mohon maaf, video tidak tersedia", "", [this](int) { hideVideoGateDialog(); });
    }
}

void Level::hideGateDialog(Node*& dialog) {
    // The dialog comes by reference, so this nulls the level's own member, which openVideoGate
    // checks.
    removeLater(std::exchange(dialog, nullptr));
    setPause(false);
    turnBack();
    resumeMusic();
}

void Level::openVideoGate() {
    VideoGate* gate = std::exchange(waitingVideoGate, nullptr);
    // The reward can also come after the hero has given up waiting; whatever he is doing then goes on.
    if (videoGateDialog) {
        // At once: a reward comes from the host, and a click in this frame must not find the dialog.
        removeOverlayChild(std::exchange(videoGateDialog, nullptr));
        // Only with this dialog open is the pause its own; otherwise it could belong to another
        // panel and must stay.
        setPause(false);
        resumeMusic();
    }
    gate->clearDisableDirection();
    gate->setDisable();
    // Hidden but not deleted, unlike a paid coin gate: it stays in the maze as a disabled turn.
    gate->getNode()->setVisible(false);
    maze.removeBlocks(*gate);
    findHerosTurnsAgain();
    // currentTurn is null while he walks, and behind a question or coin dialog the arrows would be
    // out of place. Old arrows go first so that none are doubled.
    if (currentTurn && !questionStart && !questionScreen && !coinGateDialog) {
        clearArrows();
        showArrows(*currentTurn, true);
    }
}

// Pick-ups.

void Level::addItem(std::shared_ptr<Item> item, Vec2 at) {
    figures->place(std::move(item), at);
}

void Level::checkItemCollision() {
    constexpr float reach = 16;
    const Vec2 at = hero->getNode()->getPosition();
    // The layer searches whole cells, so this square of 32 by 32 merely narrows the choice and the
    // circle below decides. An offset of (10, 12) gives 244, under 256, and is a hit; (12, 12)
    // gives 288 and is not.
    for (const NodePtr& figure : figures->findIn({at.x - reach, at.y - reach, 2 * reach, 2 * reach})) {
        const auto item = std::dynamic_pointer_cast<Item>(figure);
        const Vec2 offset = figure->getPosition() - at;
        if (!item || offset.x * offset.x + offset.y * offset.y >= reach * reach) continue;
        if (heroPickItem(item)) {
            removeItem(item);
            updateGUI();
        }
        // One item a check, even if it was refused. A card that did not fit stays on the map and
        // is tried again at the next check.
        return;
    }
}

bool Level::heroPickItem(const std::shared_ptr<Item>& item) {
    if (item->getType() == ItemType::Coin) {
        ui::playSound("pick_up_coin");
        // Counted for this play alone until levelCompleted banks it.
        ++coins;
        return true;
    }
    const auto card = std::dynamic_pointer_cast<PowerUp>(item);
    if (!card) return false;
    ui::playSound("pick_up_item");
    // The answer decides whether the card leaves the map: a refused one returns false and is not
    // recorded as collected, so it is there again in the next play.
    if (!Pocket::getInstance()->addContent(card, true)) {
        itemFull();
        return false;
    }
    GData::getInstance()->collectPowerUp(id, card->getID());
    return true;
}

void Level::removeItem(const std::shared_ptr<Item>& item) {
    item->removeFromParent();
}

void Level::itemFull() {
    // The hero may stand on the card for many checks; one indicator runs for four seconds and
    // further calls are ignored.
    if (fullIndicator) return;
    fullIndicator = addOverlay(Sprite::create("full.png"), {getWidth() - 54, getHeight() - 70});
    // Four pulses of 0.4 seconds, one each second. They use fullIndicator unchecked, so it must
    // not be removed before the last has started at 3; the removal comes at 4.
    for (const float delay : {0, 1, 2, 3}) {
        delayer.addDelay(delay, [this] {
            fullIndicator->runAction(action::sequence({action::scaleTo(0.2f, 1.2f), action::scaleTo(0.2f, 1)}));
            ui::playSound("item_full");
        });
    }
    delayer.addDelay(4, [this] { removeOverlayChild(std::exchange(fullIndicator, nullptr)); });
}
