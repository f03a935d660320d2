#pragma once

#include <functional>
#include <string>

#include "core/host/host.h"
#include "desktop/options.h"
#include "engine/engine.h"
#include "engine/platform/settings_store.h"
#include "engine/scene/ticker.h"

/// Answers the game's requests on a desktop, with honest stand-ins for a phone's services. It uses no network.
class DesktopHost final : public Host {
public:
    /// False when the text could not be put there.
    using Clipboard = std::function<bool(const std::string& text)>;

    /// Starts the game on the engine, with its questions and what the options say.
    DesktopHost(engine::Engine& engine, const Options& options, Clipboard clipboard);

    bool callStatic(const std::string& method, const Argument& argument) override;

    /// The game is in the background while the window is minimised or a video runs.
    void setMinimised(bool value);
    bool isMinimised() const { return minimised; }

private:
    void updateBackground();
    void playRewardedVideo();
    void uploadScore(const std::string& mode, int score);
    void showLeaderboard(const std::string& mode, const std::string& modeName, int score);
    void shareLink();
    void copyToClipboard(const std::string& text, const std::string& success);
    static void showCard(const std::string& title, const std::string& picture, const std::string& message);

    engine::Engine& engine;
    Clipboard clipboard;
    bool hasVideos;
    /// Apart from the game's save, as a leaderboard is.
    engine::SettingsStore bestScores;
    /// A failed save of the scores is tried again as the store allows, not only at the next upload.
    engine::Ticker retrySaves{[this](float) { bestScores.commit(); }};
    bool minimised = false;
    bool playingVideo = false;
};
