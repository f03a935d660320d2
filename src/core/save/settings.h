#pragma once

#include <string>

/// Values that the screens share for one launch. None of them is saved.
struct Settings {
    /// At the start of a level.
    static constexpr int numLives = 3;
    /// For a video in the shop.
    static constexpr int numCoinsReward = 50;

    // What the host has told the game.
    /// A rewarded video is ready to play.
    static inline bool rewaredAdsReady = false;
    /// Bonus coins that wait to be handed out on the title screen.
    static inline int notificationRewards = 0;
    /// Shown under the title.
    static inline std::string tagLine;

    static inline bool debugMode = false;

    /// Back to how a launch finds them.
    static void reset() {
        rewaredAdsReady = false;
        notificationRewards = 0;
        tagLine.clear();
        debugMode = false;
    }
};
