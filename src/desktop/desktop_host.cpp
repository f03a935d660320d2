/*
 * Plays the part of the platform for the desktop game: it feeds the game its start data and
 * answers the calls that come back. `callStatic` sorts requests by argument type and name and
 * passes them to methods that show a card, play a video, keep best scores or use the clipboard.
 * Cards and the rewarded video share the director's cover. Two flags, `minimised` and
 * `playingVideo`, decide together whether the engine runs in the background.
 */
#include "desktop/desktop_host.h"

#include <array>
#include <utility>

#include "core/app/app.h"
#include "core/host/bridge.h"
#include "desktop/host_cards.h"
#include "desktop/question_files.h"
#include "engine/formats/json.h"
#include "engine/platform/errors.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "frontend/web_pages.h"

namespace {

/// As the game's methods end, and as the player knows them.
constexpr std::array modes{std::pair{"Adv", "Petualangan"}, std::pair{"Duel", "Duel"},
                           std::pair{"Humor", "Ruang Humor"}, std::pair{"Turnament", "Turnamen"}};

constexpr const char* shareTitle = "Bagikan";
constexpr const char* sharePicture = "fr_0_h.png";
constexpr const char* sorryPicture = "fr_0_s.png";

/// Empty when the configuration sets none. A configuration that cannot be read, and a tagline that is not a
/// text, give none too, with the reason in the log.
std::string configuredTagline() {
    constexpr const char* file = "config.json";
    try {
        const engine::ValueMap config = engine::loadFlatJson(file);
        const engine::Value& tagline = config["tagline"];
        // A missing key passes in silence; only a key that is present with another kind of value
        // is worth the warning.
        if (tagline.isText() || !config.contains("tagline")) return tagline.asString();
        engine::log::warning("host", std::string(file) + ": \"tagline\" is not a text, so the title shows none");
    } catch (const engine::AssetError& error) {
        error.report();
    }
    return "";
}

}  // namespace

DesktopHost::DesktopHost(engine::Engine& engine, const Options& options, Clipboard clipboard)
    : engine(engine),
      clipboard(std::move(clipboard)),
      hasVideos(!options.noVideo),
      bestScores(engine::files().getWritableFolder() / "leaderboard.json") {
    // Questions, tagline, coins and the video state go in between start-up and launch, so that the
    // launched game already finds them.
    App& app = bridge::startUp(*this);
    deliverQuestionFiles();
    bridge::setTagline(options.tagline ? *options.tagline : configuredTagline());
    bridge::setNotificationCoins(options.bonusCoins);
    bridge::setVideoLoaded(hasVideos);
    engine.launch(app);
}

// The result says whether the request is known, and `return f(), true` runs the method and then
// reports that. The argument's type is tested first, so "shareLink" with a text gives false.
// "trackEvent" and "showInterstitial" are accepted with no action beyond the log entry.
bool DesktopHost::callStatic(const std::string& method, const Argument& argument) {
    engine::log::info("host", describeCall(method, argument));
    if (const int* score = std::get_if<int>(&argument)) {
        for (const auto& [mode, name] : modes) {
            // "Duel" makes "uploadScoreDuel" and "showLeaderboardDuel"; the same word is the key
            // in the score file.
            if (method == std::string("uploadScore") + mode) return uploadScore(mode, *score), true;
            if (method == std::string("showLeaderboard") + mode) return showLeaderboard(mode, name, *score), true;
        }
    } else if (const bool* flag = std::get_if<bool>(&argument)) {
        if (method == "setGoogleSignIn") return bridge::setGoogleSignIn2(*flag), true;
    } else if (const std::string* text = std::get_if<std::string>(&argument)) {
        if (method == "shareHumorImage")
            return copyToClipboard(*text, "Gambarnya sudah disimpan.\n\nLokasinya sudah disalin\nke papan klip."), true;
        return method == "trackEvent";
    } else {
        if (method == "playRewardedVideo") return playRewardedVideo(), true;
        if (method == "shareLink") return shareLink(), true;
        return method == "showInterstitial";
    }
    return false;
}

void DesktopHost::setMinimised(bool value) {
    // The game hears nothing in the background, and a reward that is still on its way belongs in the save.
    if (value && !engine.isInBackground()) engine.frame(engine::Engine::Drawing::Skip);
    minimised = value;
    updateBackground();
}

void DesktopHost::updateBackground() {
    // Either flag alone keeps the engine in the background. If the window is minimised during a
    // video, the end of the video does not wake the engine until the window is back.
    if (!minimised && !playingVideo) return engine.enterForeground();
    engine.enterBackground();
    // The game may end from here.
    bestScores.commitNow();
}

void DesktopHost::playRewardedVideo() {
    if (!hasVideos) return showCard("Video", sorryPicture, "Maaf, tidak ada video yang bisa diputar.");
    playingVideo = true;
    updateBackground();
    engine::director().setCover(std::make_shared<VideoCard>([this](bool watched) {
        // The flag is cleared and the engine updated before the reward is reported, because a game
        // in the background would not hear it. A video that was broken off pays nothing, but the
        // next one is announced in both cases.
        engine::director().setCover(nullptr);
        playingVideo = false;
        updateBackground();
        if (watched) bridge::onRewarded();
        bridge::setVideoLoaded(true);
    }));
}

void DesktopHost::uploadScore(const std::string& mode, int score) {
    // With a best of 120, another 120 writes nothing. The default of 0 also keeps out scores of 0
    // and below.
    if (score <= bestScores.getInt(mode, 0)) return;
    bestScores.setInt(mode, score);
    bestScores.commit();
}

void DesktopHost::showLeaderboard(const std::string& mode, const std::string& modeName, int score) {
    showCard("Peringkat", sharePicture,
             modeName + "\n\nSkormu: " + std::to_string(score) +
                 "\nTerbaik di komputer ini: " + std::to_string(bestScores.getInt(mode, 0)));
}

void DesktopHost::shareLink() {
    const std::string link = web_pages::getStoreAddress();
    if (link.empty())
        return showCard(shareTitle, sharePicture,
                        "Gimo belum punya tautan untuk dibagikan.\n\nAjak saja temanmu main bareng di sini!");
    copyToClipboard(link, "Tautan Gimo sudah disalin ke papan klip.\n\nTempel di pesan untuk temanmu, ya!");
}

void DesktopHost::copyToClipboard(const std::string& text, const std::string& success) {
    // The success message depends on the clipboard's answer; after a failure the text can still be
    // found in the log.
    if (clipboard(text)) return showCard(shareTitle, sharePicture, success);
    engine::log::warning("host", "cannot put this on the clipboard: " + text);
    showCard(shareTitle, sorryPicture, "Maaf, papan klip tidak bisa dipakai.");
}

void DesktopHost::showCard(const std::string& title, const std::string& picture, const std::string& message) {
    // The card closes by clearing the director's cover, so its callback needs no reference to the
    // host.
    engine::director().setCover(
        std::make_shared<HostCard>(title, picture, message, [] { engine::director().setCover(nullptr); }));
}
