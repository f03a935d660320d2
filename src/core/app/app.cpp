/*
 * Starts the game, passes the host's messages to the open scene and holds the scene switching that
 * all the modes share. Every scene goes through `switchTo`, which ties its reports to one handler
 * and ignores them once another scene has taken over. The scene pointers double as a record of
 * what is open: a reward goes to whichever of them is set.
 */
#include "core/app/app.h"

#include <cstdlib>

#include "adventure/level/level.h"
#include "adventure/map/shop.h"
#include "core/save/g_data.h"
#include "core/save/settings.h"
#include "engine/platform/errors.h"
#include "engine/platform/random.h"
#include "engine/render/pictures.h"
#include "framework/event_tracker.h"
#include "framework/media_map.h"
#include "frontend/screens/intro.h"
#include "humor/ruang_humor.h"
#include "versus/tournament/turnament.h"

App::App() : BaseAppDelegate("Gimo", 540, 960) {
    std::srand(engine::random::clockSeed());
}

bool App::applicationDidFinishLaunching() {
    engine::pictures().decodeAhead("level.png");
    BaseAppDelegate::applicationDidFinishLaunching();
    // Has to come before the two mute calls, which use the instance made here.
    MediaMap::create("sounds", "musics", "soundmap.csv");
    engine::pictures().addSheet("level.plist");
    MediaMap::getInstance()->setMusicMuted(!GData::getInstance()->isMusicOn());
    MediaMap::getInstance()->setSoundMuted(!GData::getInstance()->isSoundOn());
    // The splash's first second is black: time enough for the large pictures, the largest first.
    engine::pictures().warmUp({"tiled/level-map.png", "level.png", "tiled/village.png", "tiled/ricefield.png",
                               "tiled/forest.png", "tiled/scenery.png", "images/intro_bg.jpg", "images/title.png",
                               "images/adv.png", "images/vs.png", "images/humor.png", "images/turnament.png"});
    showSplash();
    return true;
}

void App::applicationDidEnterBackground() {
    BaseAppDelegate::applicationDidEnterBackground();
    saveData();
}

void App::saveData() {
    GData::getInstance()->flush();
}

void App::onRewarded() {
    // Exactly one scene gets the reward, the first in this order whose pointer is set. With none
    // of them open it is dropped.
    if (level) {
        level->onRewarded();
    } else if (shop) {
        shop->onRewarded();
    } else if (humor) {
        humor->onReward();
    } else if (turnament) {
        turnament->onReward();
    }
}

void App::onVideoCached() {
    if (level) level->onVideoCached();
}

void App::setGoogleSignIn(bool signedIn) {
    GData::getInstance()->setGoogleSignIn(signedIn);
    // The settings are only there to hide while the intro is shown.
    if (intro) intro->hideSetting();
}

void App::setTagLine(const std::string& text) {
    Settings::tagLine = text;
}

void App::switchTo(std::shared_ptr<StageGame> scene, Handler handler) {
    // Read before `scene` is moved away below. From here on the previous scene no longer counts as
    // current.
    current = scene.get();
    // `sender` is only compared, not followed. If the map reports again after a level has replaced
    // it, the two pointers differ and the report is ignored.
    scene->setCallback([this, handler, sender = current](int code, int value) {
        if (sender == current) (this->*handler)(code, value);
    });
    changeScene(std::move(scene));
}

void App::returnTo(void (App::*showHome)()) {
    try {
        (this->*showHome)();
    } catch (const engine::AssetError& error) {
        error.report();
        showModeSelect();
    }
}

void App::playMusic(const std::string& track) {
    MediaMap::getInstance()->playMusic(track, true);
}

void App::fadeOutMusic(const std::string& track) {
    MediaMap::getInstance()->stopMusicFade(track, 1);
}

void App::track(const std::string& event) {
    Vanto::EventTracker::getInstance()->trackEvent(event, 1);
}
