/*
 * Builds the riddle room and moves it between three modes, which decide what is visible. Entering
 * the room or tapping the next button asks the owner for a riddle; `setQuestions` takes it, resets
 * the writing, the keys and the letter slots, and starts `Think`. A right answer leads to
 * `setModeAnswered`, which pays the coins and brings up the next button. The pause and video
 * panels are tracked by pointers that are null while closed, and the back key decides by them what
 * to do.
 */
#include "humor/ruang_humor.h"

#include <utility>

#include "core/save/g_data.h"
#include "engine/platform/random.h"
#include "engine/render/render_texture.h"
#include "frontend/panels/pause_screen.h"
#include "frontend/ui/basics.h"
#include "frontend/ui/top_bar.h"
#include "frontend/widgets/v_keyboard.h"
#include "humor/riddle_card.h"
#include "humor/riddle_text.h"

using namespace engine;

namespace {

constexpr float keyboardTop = VKeyboard::height;
constexpr int coinsPerRiddle = 5;

}  // namespace

RuangHumor::RuangHumor() {
    addChild(ui::backdrop(palette::sky));
    keyboard = add(std::make_shared<VKeyboard2>(getWidth()));
    keyboard->setCallback([this](Node*, int code, int value) { onKeyboard(code, value); });

    // The balloon fills the space between this height and 60 below the top: in a room 960 high it
    // starts at 401 and is 499 tall.
    constexpr float bottom = keyboardTop + 145;
    balloon = add(ui::balloon({getWidth() - 60, getHeight() - 60 - bottom}), {getWidth() / 2, bottom}, anchor::bottom);
    answerField = add(std::make_shared<ui::AnswerField>(balloon->getBoundingBox(), [this] { checkInput(); }));
    sparks = add(std::make_shared<Node>());
    writing = add(std::make_shared<Node>());
    friendPicture = add(Sprite::create(cast::bust(friendId)), {30, keyboardTop}, anchor::bottomLeft);

    addTopBar();
    addButtons();
    // Comes last because it shows and hides nodes that `addTopBar` and `addButtons` create.
    setMode(Mode::NoRiddle);
}

void RuangHumor::addTopBar() {
    auto* bar = addOverlay(std::make_shared<ui::TopBar>([this] { onKeyDown(KeyCode::Back); }));
    coinCounter = bar->addCoins(GData::getInstance()->getTotalCoins());
    scoreBox = bar->addScore(GData::getInstance()->getHumorTotalScore());
    leaderboardButton = bar->addLeaderboard(ui::withSound("button3", [this] { call(Leaderboard); }));
}

void RuangHumor::addButtons() {
    helpButton = add(ui::button("video_btn2.png", [this] { offerHelp(); }), {getWidth() - 83, keyboardTop + 66});
    helpButton->add(ui::label("Help", 32, {94, 102, 237}), {ui::middleOf(*helpButton).x, 76});

    const ui::Click share = ui::withSound("button3", [this] { shareImage(); });
    shareButton = addOverlay(ui::plainButton("images/share2.png", share), {getWidth() / 2, keyboardTop + 70});

    const ui::Click next = [this] {
        call(Save);
        call(WantRiddle);
    };
    nextButton =
        addOverlay(ui::plainButton("images/next_btn.png", next), {getWidth() - 30, keyboardTop + 70}, anchor::right);
}

void RuangHumor::onEnter() {
    StageGame::onEnter();
    // Asked for here and not in the constructor, since the owner can set its callback only once
    // the room exists.
    call(WantRiddle);
}

void RuangHumor::setQuestions(Question next) {
    riddle = std::move(next);
    writing->removeAllChildren();
    // The old labels are already gone at this point, so a null riddle leaves no writing behind.
    if (!riddle) return setMode(Mode::NoRiddle);

    const float width = getWidth() - 120;
    writing->add(riddle_text::title(*riddle, width), {60, getHeight() - 80}, anchor::topLeft);
    writing->add(riddle_text::question(*riddle, width), balloon->getBoundingBox().center());

    // Drops the previous riddle's pool first; otherwise a riddle in plain sentences would inherit
    // the limit of a scramble before it. The new pool takes effect on the keys in `refreshInput`
    // below.
    keyboard->setLetterAll();
    if (riddle_text::isScramble(*riddle)) keyboard->setLetters(riddle->answer);
    createInputText(riddle->answer);
    // Has to follow `createInputText`, which replaces the slots and would discard the restored
    // help letters.
    checkPrevHelp();
    refreshInput();
    setModeThink();
}

void RuangHumor::setMode(Mode value) {
    mode = value;
    for (Node* node : std::initializer_list<Node*>{keyboard, shareButton, leaderboardButton}) {
        node->setVisible(mode != Mode::NoRiddle);
    }
    answerField->setVisible(mode == Mode::Think);
    helpButton->setVisible(mode == Mode::Think);
    nextButton->setVisible(mode == Mode::Answered);
}

void RuangHumor::setModeThink() {
    setMode(Mode::Think);
    setPic();
}

void RuangHumor::setModeAnswered() {
    setMode(Mode::Answered);
    setPicHappy();
    addCoins();
}

void RuangHumor::setPic() {
    // Picks the friend for the whole riddle: later moods and the shared card reuse this id. The
    // same friend may come up twice running.
    friendId = cast::opponents[random::integer(0, cast::opponents.size() - 1)];
    showFriend(cast::Mood::Thinking);
}

void RuangHumor::setPicSad() {
    showFriend(cast::Mood::Sad);
    delayer.addDelay(2, [this] {
        // A right answer within the two seconds must keep its happy face, so the mode is checked
        // again when the delay ends.
        if (mode == Mode::Think) showFriend(cast::Mood::Thinking);
    });
}

void RuangHumor::addCoins() {
    constexpr float seconds = 2;
    Node* prize =
        addOverlay(std::make_shared<ui::CoinCounter>(coinsPerRiddle), {25, keyboardTop + 140}, anchor::topLeft);
    // Both actions run side by side, so the prize fades while it rises; it is removed after the
    // same two seconds.
    prize->runAction(action::moveBy(seconds, {0, 200}));
    prize->runAction(action::fadeOut(seconds));
    delayer.addDelay(seconds, [this, prize] { removeLater(prize); });

    GData::getInstance()->addTotalCoins(coinsPerRiddle);
    coinCounter->setCoins(GData::getInstance()->getTotalCoins());
}

void RuangHumor::shareImage() {
    RenderTexture picture(RiddleCard::width, RiddleCard::height);
    // Dereferences `riddle`, relying on the share button being hidden in `NoRiddle`.
    picture.draw(*std::make_shared<RiddleCard>(*riddle, friendId));
    // The file is written a frame later, when the player may have left.
    picture.saveToFile("humor_share.png", [this, room = weak_from_this()](const std::string& path) {
        if (room.expired()) return;
        // Stored before the report, so that the owner can fetch it with `getImagePath` while
        // handling `ShareImage`.
        imagePath = path;
        call(ShareImage);
    });
}

void RuangHumor::onKeyDown(KeyCode key) {
    if (key != KeyCode::Back) return;
    // The video offer is closed first, without pausing. While the room is paused the key does
    // nothing; only the pause screen's own codes end the pause.
    if (videoHelp) {
        hideVideoHelp();
    } else if (!pauseScreen) {
        pauseLevel();
    }
}

void RuangHumor::pauseLevel() {
    pauseScreen = addOverlay(std::make_shared<PauseScreen>(getWidth(), getHeight(), [this](int code) {
        switch (code) {
        case PauseScreen::Resume: return resumeLevel();
        case PauseScreen::Leave: return call(Leave, 0);
        }
    }));
    ui::playSound("button2");
}

void RuangHumor::resumeLevel() {
    if (!pauseScreen) return;
    // The pointer is cleared at once, so a second call returns early and the back key can pause
    // again.
    removeLater(std::exchange(pauseScreen, nullptr));
    ui::playSound("button3");
}
