/*
 * Carries messages both ways between the `App` and its host. Outgoing requests leave the `App` as
 * a code and a value, and `onHostCall` turns them into calls of named static methods through
 * `send`. Incoming calls are packed into closures and posted, so that the `App` and `Settings` are
 * touched only when the engine runs them. Both directions share the `app` pointer, so `startUp`
 * has to fill it before a posted closure that uses it runs.
 */
#include "core/host/bridge.h"

#include <array>
#include <memory>
#include <utility>

#include "core/app/app.h"
#include "core/save/g_data.h"
#include "core/save/settings.h"
#include "engine/platform/log.h"
#include "engine/platform/system.h"
#include "framework/event_tracker.h"

namespace bridge {
namespace {

// Owned here, while callers get only a reference. Posted closures read this pointer when they run,
// not when they are posted.
std::unique_ptr<App> app;

// A missing method is logged and otherwise ignored, so a host without some feature does not stop
// the game. The log names the overload that was looked for: an integer sent to uploadScoreAdv
// shows as "AppActivity.uploadScoreAdv(I)V".
void send(Host& host, const std::string& method, const Host::Argument& argument = {}) {
    if (host.callStatic(method, argument)) return;
    engine::log::error("bridge", "the host has no static method AppActivity." + method + Host::signatureFor(argument));
}

void uploadAllScores(Host& host) {
    GData* data = GData::getInstance();
    // The element type is deduced, so the four getters must return one and the same type.
    const std::array uploads{std::pair{"uploadScoreAdv", data->getAdvTotalScore()},
                             std::pair{"uploadScoreDuel", data->getDuelTotalScore()},
                             std::pair{"uploadScoreHumor", data->getHumorTotalScore()},
                             std::pair{"uploadScoreTurnament", data->getTurnamentScore()}};
    for (const auto& [method, score] : uploads) send(host, method, score);
}

// A code outside the enum is logged and then dropped. `value` goes on only with the uploads and
// leaderboards.
void onHostCall(Host& host, int code, int value) {
    engine::log::debug("main", "jni callback, code=" + std::to_string(code) + " value=" + std::to_string(value));
    switch (code) {
    case HostCall::PlayRewardedVideo: return send(host, "playRewardedVideo");
    case HostCall::ShowInterstitial: return send(host, "showInterstitial");
    case HostCall::UploadScoreAdv: return send(host, "uploadScoreAdv", value);
    case HostCall::ShowLeaderboardAdv: return send(host, "showLeaderboardAdv", value);
    case HostCall::UploadScoreDuel: return send(host, "uploadScoreDuel", value);
    case HostCall::ShowLeaderboardDuel: return send(host, "showLeaderboardDuel", value);
    case HostCall::UploadScoreHumor: return send(host, "uploadScoreHumor", value);
    case HostCall::ShowLeaderboardHumor: return send(host, "showLeaderboardHumor", value);
    // Signing in and out share one host method. The literal must stay a bool, because the type
    // held by the argument selects the "(Z)V" signature.
    case HostCall::SignIn: return send(host, "setGoogleSignIn", true);
    case HostCall::SignOut: return send(host, "setGoogleSignIn", false);
    case HostCall::ShareLink: return send(host, "shareLink");
    // The callback carries only integers, so the path is fetched from the `App` here.
    case HostCall::ShareHumorImage: return send(host, "shareHumorImage", app->getHumorShareImagePath());
    case HostCall::UploadScoreTurnament: return send(host, "uploadScoreTurnament", value);
    case HostCall::ShowLeaderboardTurnament: return send(host, "showLeaderboardTurnament", value);
    // Here `value` is ignored: the scores come from `GData`.
    case HostCall::UploadAllScores: return uploadAllScores(host);
    }
}

// The four tables differ only in the `App` method that takes them, so that method is passed as a
// member pointer. The text moves into the closure, which must own it because the caller may have
// returned before it runs.
void postTable(void (App::*add)(int, const std::string&), int type, std::string text) {
    engine::post([add, type, text = std::move(text)] { (*app.*add)(type, text); });
}

}  // namespace

App& startUp(Host& host) {
    engine::log::debug("main", "startUp");
    Settings::debugMode = false;
    // The new `App` is fully built before the assignment destroys an earlier one, so for a moment
    // both exist.
    app = std::make_unique<App>();
    app->setCallback([&host](int code, int value) { onHostCall(host, code, value); });
    // The tracker's second argument is dropped: only the event's name reaches the host.
    Vanto::EventTracker::getInstance()->setCallback(
        [&host](const std::string& name, int) { send(host, "trackEvent", name); });
    // The `App` goes first, so the settings are still as the run left them while it is destroyed.
    engine::atShutdown([] {
        app.reset();
        Settings::reset();
    });
    return *app;
}

void addCSV(int type, std::string text) {
    postTable(&App::addCSV, type, std::move(text));
}
void addCSV2(int type, std::string text) {
    postTable(&App::addCSV2, type, std::move(text));
}
void addCSV3(int type, std::string text) {
    postTable(&App::addCSV3, type, std::move(text));
}
void addCSV4(int type, std::string text) {
    postTable(&App::addCSV4, type, std::move(text));
}

void onRewarded() {
    engine::post([] { app->onRewarded(); });
}

void setVideoLoaded(bool loaded) {
    engine::post([loaded] {
        // The flag is set before the `App` is told, so `onVideoCached` sees the new value. It is
        // told when `loaded` is false as well.
        Settings::rewaredAdsReady = loaded;
        app->onVideoCached();
    });
}

void setGoogleSignIn2(bool signedIn) {
    engine::post([signedIn] { app->setGoogleSignIn(signedIn); });
}

void setNotificationCoins(int coins) {
    engine::post([coins] { Settings::notificationRewards = coins; });
}

void setTagline(std::string text) {
    engine::post([text = std::move(text)] { app->setTagLine(text); });
}

}  // namespace bridge
