#pragma once

/// What the game asks of its host. The uploads and the leaderboards carry a score.
namespace HostCall {

enum Code : int {
    PlayRewardedVideo = 1,
    ShowInterstitial = 2,
    UploadScoreAdv = 3,
    ShowLeaderboardAdv = 4,
    UploadScoreDuel = 5,
    ShowLeaderboardDuel = 6,
    UploadScoreHumor = 7,
    ShowLeaderboardHumor = 8,
    SignIn = 9,
    SignOut = 10,
    ShareLink = 11,
    ShareHumorImage = 12,
    UploadScoreTurnament = 13,
    ShowLeaderboardTurnament = 14,
    UploadAllScores = 15
};

}  // namespace HostCall
