/*
 * Runs what lies over the maze: the display, the pause and help panels, the end of the level and
 * the rewarded videos. Opening a pausing panel goes through pauseLevel, which canPause guards, and
 * closing it through resumeLevel. Each panel pointer is set on opening and nulled on closing, and
 * other methods read it to tell what is open. A video request leaves its purpose in pendingReward,
 * which onRewarded takes out when the host answers.
 */
#include <utility>

#include "adventure/level/level.h"
#include "adventure/level/live_count.h"
#include "adventure/level/mini_map.h"
#include "adventure/level/result_panels.h"
#include "adventure/question/question_screen.h"
#include "core/save/g_data.h"
#include "engine/platform/files.h"
#include "framework/event_tracker.h"
#include "framework/media_map.h"
#include "framework/util.h"
#include "frontend/panels/dialog.h"
#include "frontend/panels/help_screen.h"
#include "frontend/panels/pause_screen.h"
#include "frontend/panels/share_screen.h"
#include "frontend/ui/basics.h"
#include "frontend/ui/top_bar.h"
#include "frontend/widgets/share.h"

using namespace engine;

// The display.

void Level::setupGUI() {
    Sprite* board = addOverlay(Sprite::create("top_panel.png"), {0, getHeight()}, anchor::topLeft);
    // Stretched to the full width, with the picture's own height.
    board->setContentSize({getWidth(), board->getContentSize().height});
    auto* bar = addOverlay(std::make_shared<ui::TopBar>([this] { onBackPressed(); }));
    coinLabel = bar->addCoins(coins);
    itemCounter = bar->addItems([this] {
        openPowerUps();
        ui::playSound("button1");
    });
    liveCount = addOverlay(std::make_shared<LiveCount>());
    liveCount->setPosition({(getWidth() - liveCount->getContentSize().width) / 2, getHeight() - 30});

    const std::string picture = "images/map_level" + Util::to_string(id) + ".png";
    // A level without a picture has no mini map, and update checks for that. Whatever must be set
    // up in each level belongs above this return.
    if (!files().exists(picture)) return;
    miniMap = addOverlay(std::make_shared<MiniMap>(picture, tileMap->getContentSize()));
    const Vec2 half = ui::middleOf(*miniMap);
    // Positioned by its middle, 4 from the left and 65 below the top: a map of 120 by 80 gets x =
    // 64 and y = height - 105.
    miniMap->setPosition({4 + half.x, getHeight() - 65 - half.y});
    miniMap->setStartStop(startTurn->getPosition(), stopTurn->getPosition());
    miniMap->updatePosition(hero->getNode(), examiners);
}

void Level::updateGUI() {
    coinLabel->setCoins(coins);
    itemCounter->refresh();
}

// Pausing.

void Level::pauseLevel(bool showPanel) {
    if (!canPause()) return;
    setPause(true);
    if (showPanel) {
        pauseScreen = addOverlay(std::make_shared<PauseScreen>(getWidth(), getHeight(), [this](int code) {
            // Leaving keeps the level paused, so the hero stays still until the host has dealt
            // with the call.
            if (code == PauseScreen::Leave) return giveUp();
            resumeLevel();
            ui::playSound("button2");
        }));
    }
    pauseMusic();
}

void Level::resumeLevel() {
    setPause(false);
    // Null when the pause came without a panel, as under the power-ups. The removal is put off
    // because the panel's own callback can be what is running.
    removeLater(std::exchange(pauseScreen, nullptr));
    resumeMusic();
}

void Level::onBackPressed() {
    // The topmost screen gets the key first. The power-up view may use it for itself, and is
    // closed only when it does not.
    if (questionScreen) {
        questionScreen->onBackPressed();
    } else if (powerUpView) {
        if (!powerUpView->onBackPressed()) hidePowerUps();
    } else if (!completedPanel) {
        ui::playSound("button1");
        pauseLevel(true);
    }
}

void Level::openPowerUps() {
    // pauseLevel refuses silently, so without this check the view would open even over another
    // panel.
    if (!canPause()) return;
    pauseLevel(false);
    powerUpView = addOverlay(HelpScreen::createViewOnly([this] {
        hidePowerUps();
        ui::playSound("button2");
    }));
}

void Level::hidePowerUps() {
    removeLater(std::exchange(powerUpView, nullptr));
    resumeLevel();
}

void Level::showInstruction() {
    pauseLevel(false);
    const auto content = std::make_shared<Node>();
    const float top = content->add(Sprite::create("images/instruction.png"))->getBoundingBox().top();
    content->add(ui::label("Swipe layar untuk menjalankan karakter", 20, {50, 56, 62}), {0, top + 20});

    auto* dialog = addOverlay(std::make_shared<Dialog>(getWidth(), getHeight(), "Petunjuk"));
    dialog->addContent(content, -12, -40);
    // The level keeps no pointer to this dialog, so it is removed as the sender.
    dialog->setCallback([this](Node* sender, int, int) {
        removeLater(sender);
        resumeLevel();
    });
}

// The end.

void Level::levelFailed() {
    // Asking for the video leaves the panel open, so the player can still choose again when no
    // reward comes. revive is what takes it away.
    failedPanel = addOverlay(std::make_shared<LevelFailed>(getWidth(), getHeight(), [this](int code) {
        ui::playSound(code == LevelFailed::Confirmed ? "button4" : "button3");
        code == LevelFailed::Confirmed ? call(Failed, 0) : askForVideo(Reward::Revival);
    }));
    pauseMusic();
    MediaMap::getInstance()->playMusic("level_failed", true);
}

void Level::revive() {
    // Lets steer and canPause work again; the hero goes on from where he stands.
    playState = PlayState::Playing;
    liveCount->reset();
    // At once: a reward comes from the host, and a click in this frame must not find the panel.
    removeOverlayChild(std::exchange(failedPanel, nullptr));
    MediaMap::getInstance()->stopMusic("level_failed");
    ui::playSound("revive");
    resumeMusic();
}

void Level::levelCompleted() {
    completedPanel = addOverlay(std::make_shared<LevelCompleted>(getWidth(), getHeight(), coins, score, [this](int) {
        ui::playSound("button3");
        call(Completed, 0);
    }));
    // Banked before SaveWanted goes out, so that the host's save can include these coins.
    GData::getInstance()->addTotalCoins(coins);
    ui::playSound("level_success");
    pauseMusic();
    delayer.addDelay(2, resumeMusic);
    call(SaveWanted);
    delayer.addDelay(1, [this] { showShareBadge(); });
}

void Level::showShareBadge() {
    const auto badge = Share::appear(Share::WithFace, [this](FriendId friendId) { showShareScreen(friendId); });
    // Starts at the bottom edge and rises by 80, running a little past its place before it
    // settles.
    addOverlay(badge, {getWidth() / 2, 0})->runAction(action::easeBackOut(action::moveBy(0.7f, {0, 80})));
}

void Level::showShareScreen(FriendId friendId) {
    addOverlay(ShareScreen::closingIn(*this, friendId, [this] { call(ShareWanted); }));
}

// Rewarded videos.

void Level::askForVideo(Reward reward) {
    // onRewarded is not told what the video was for, so it is noted here. A new request replaces
    // an unanswered one.
    pendingReward = reward;
    call(reward == Reward::HelpLetter ? HelpVideoWanted : VideoWanted);
}

void Level::onRewarded() {
    const auto track = [this](const std::string& event) {
        Vanto::EventTracker::getInstance()->trackEvent(event + Util::to_string(id));
    };
    // Taken out before it is granted, so a second answer to the same request gives nothing.
    switch (std::exchange(pendingReward, Reward::None)) {
    case Reward::None: break;
    case Reward::Revival:
        revive();
        track("rewarded_continue_level_");
        break;
    case Reward::OpenGate:
        openVideoGate();
        track("rewarded_open_gate_level_");
        break;
    case Reward::HelpLetter:
        // The round can be over by the time the reward comes; the event is tracked all the same.
        if (questionScreen) questionScreen->onRewarded();
        track("rewarded_help_letter_level_");
        break;
    }
}

void Level::onVideoCached() {
    if (questionScreen) questionScreen->onRewardedVideoCached();
}
