/*
 * Runs the game against a real `DesktopHost` and checks what the player sees, what is saved and
 * what lands on the clipboard. `openMode` restarts the game, attaches a new host and taps through
 * to a mode. Requests then come from taps or directly from `callStatic`. The host answers with
 * cards, which the tests read through `cardText`. The data folder outlives a restart, so a second
 * `openMode` shows what was really saved.
 */
#include "desktop/desktop_host.h"

#include <gmock/gmock.h>

#include "core/save/g_data.h"
#include "support/full_disk.h"
#include "support/player.h"

using engine::KeyCode;
using testing::HasSubstr;

namespace {

class DesktopHostTest : public testing::Test {
protected:
    // An empty caption stops at the title. The new host replaces the old one and is made only
    // after `start`, because it needs the running engine.
    void openMode(const std::string& caption, const Options& options = {}) {
        player.stop();
        player.start();
        // The comma stores the text and then returns true, which tells the host that copying
        // worked.
        host.emplace(player.getEngine(), options, [this](const std::string& text) { return clipboard = text, true; });
        player.waitFor("images/start_btn.png");
        if (caption.empty()) return;
        player.tap("images/start_btn.png");
        player.tap(caption);
    }

    void askForAHelpLetter() {
        player.tap("video_btn2.png");
        player.tap("OKE");
    }
    // The letters saved for riddle 0, where a new game enters the room.
    static std::string helpLetters() { return GData::getInstance()->getHumorHelp(0); }
    // Relies on the card being drawn over everything else, which makes its text the last one
    // listed.
    std::string cardText() const { return player.texts().back(); }

    Player player;
    std::optional<DesktopHost> host;
    std::string clipboard;
};

TEST_F(DesktopHostTest, TheTitleGetsItsOptionsAndSigningInAndOutIsConfirmed) {
    openMode("", {.tagline = "Halo", .bonusCoins = 25});
    player.wait(1);
    EXPECT_THAT(player.texts(), testing::IsSupersetOf({"Halo", "x 25"}));
    // The order matters: the sign-out button can be tapped only after signing in.
    for (const bool signIn : {true, false}) {
        player.tap("images/setting_btn.png");
        player.tap(signIn ? "images/sign_in.png" : "images/sign_out.png");
        player.step();
        EXPECT_EQ(GData::getInstance()->isGoogleSignIn(), signIn);
    }
    EXPECT_TRUE(player.logged("I/host: setGoogleSignIn true"));
}

TEST_F(DesktopHostTest, TheTaglineComesFromTheConfigurationUnlessOneIsGiven) {
    const std::string configured = "Kuis Seru Anak Nusantara";
    // Giving nothing and giving an empty text are different: the first falls back to the
    // configured tagline, the second shows none.
    for (const auto& [given, shown] :
         {std::pair<std::optional<std::string>, std::string>{std::nullopt, configured}, {"Halo", "Halo"}, {"", ""}}) {
        SCOPED_TRACE(given.value_or("(none)"));
        openMode("", {.tagline = given});
        player.wait(1);
        EXPECT_EQ(std::ranges::count(player.texts(), configured), shown == configured ? 1 : 0);
        if (!shown.empty()) {
            EXPECT_THAT(player.texts(), testing::Contains(shown));
        }
    }
}

TEST_F(DesktopHostTest, AConfiguredTaglineThatIsNotATextShowsNoneAndIsNamedInTheLog) {
    const auto titleTexts = [this](const std::string& config) {
        player.writeAsset("config.json", "{\"privacyPage\": \"privacy.html\"" + config + "}");
        openMode("");
        return player.texts();
    };
    const auto warnings = [this] {
        return std::ranges::count_if(player.logLines, [](const std::string& line) {
            return line.find("config.json: \"tagline\" is not a text") != std::string::npos;
        });
    };
    // The texts of a title without a tagline, for comparison with the broken values below.
    const std::vector<std::string> withoutTagline = titleTexts("");
    EXPECT_EQ(warnings(), 0);
    // A quoted 5 is a text and is shown. The bare 5 in the list below is not.
    EXPECT_THAT(titleTexts(R"(, "tagline": "5")"), testing::Contains("5"));
    EXPECT_EQ(warnings(), 0);

    for (const std::string value : {"5", "true", "null", R"(["Halo"])"}) {
        SCOPED_TRACE(value);
        // Cleared for each value, so that the count of one warning belongs to this value alone.
        player.logLines.clear();
        EXPECT_EQ(titleTexts(R"(, "tagline": )" + value), withoutTagline);
        EXPECT_EQ(warnings(), 1);
    }
}

TEST_F(DesktopHostTest, AVideoRewardsOnceAfterFiveSecondsInTheBackground) {
    openMode("Ruang Humor");
    askForAHelpLetter();
    player.wait(4.9f);
    // A tenth of a second is left of the five, and the card rounds it up to "1 detik".
    EXPECT_THAT(cardText(), HasSubstr("1 detik"));
    // Minimising and restoring the window must not end the background state that the video itself
    // asked for.
    host->setMinimised(true);
    host->setMinimised(false);
    EXPECT_TRUE(player.getEngine().isInBackground());
    EXPECT_EQ(helpLetters(), "");

    player.wait(6);
    EXPECT_FALSE(player.getEngine().isInBackground());
    // Letters that are still hidden are saved as spaces, so this counts the revealed ones. The
    // video has long been over, yet it has paid out one letter.
    EXPECT_EQ(std::ranges::count_if(helpLetters(), [](char letter) { return letter != ' '; }), 1);
}

TEST_F(DesktopHostTest, LeavingTheMomentAVideoEndsStillSavesItsReward) {
    openMode("Ruang Humor");
    askForAHelpLetter();
    // Stops as soon as the cover is gone, so the window is minimised before the game runs on with
    // its reward.
    player.waitUntil([] { return !engine::director().getCover(); });
    host->setMinimised(true);

    openMode("");
    EXPECT_NE(helpLetters(), "");
}

TEST_F(DesktopHostTest, ACancelledOrUnavailableVideoRewardsNothing) {
    for (const bool noVideo : {false, true}) {
        openMode("Ruang Humor", {.noVideo = noVideo});
        askForAHelpLetter();
        // Without a video the card says so at once; otherwise it counts down from five. Back
        // closes either one, and waiting longer than a video lasts still brings no letter.
        EXPECT_THAT(cardText(), HasSubstr(noVideo ? "tidak ada video" : "5 detik"));
        player.pressKey(KeyCode::Back);
        player.wait(6);
        EXPECT_EQ(helpLetters(), "");
        EXPECT_FALSE(player.sees("Pause") || player.sees("Video") || player.getEngine().isInBackground());
    }
}

TEST_F(DesktopHostTest, TheLeaderboardRemembersTheBestUploadOfEachMode) {
    openMode("");
    // The lower score comes second and must not replace the 80.
    for (const int score : {80, 30}) EXPECT_TRUE(host->callStatic("uploadScoreDuel", score));
    EXPECT_TRUE(host->callStatic("uploadScoreHumor", 500));
    // The method takes a number, so a call with a bool finds no match.
    EXPECT_FALSE(host->callStatic("uploadScoreDuel", true));

    openMode("Duel");
    player.tap("images/leaderboard.png");
    // The 0 is the player's own score in the save, which the direct uploads did not touch.
    EXPECT_THAT(cardText(), HasSubstr("Skormu: 0\nTerbaik di komputer ini: 80"));
    player.tap("close_btn.png");
    EXPECT_FALSE(player.sees("Peringkat"));
}

TEST_F(DesktopHostTest, ALeaderboardThatCannotBeSavedIsTriedAgainWithoutAnUploadAndWrittenAtTheEnd) {
    openMode("");
    // Opens the file anew on every call, so it reports what is on the disk and not what the host
    // remembers.
    const auto bestDuel = [this] {
        return engine::SettingsStore(player.dataFolder() / "leaderboard.json").getInt("Duel", 0);
    };
    player.expectError("leaderboard.json: File too large");
    {
        // The disk is full only within this block, so the write of 80 fails and the score stays in
        // memory.
        const FullDisk full;
        host->callStatic("uploadScoreDuel", 80);
    }
    // There is room again, but the next upload leaves the disk alone for a second, and no upload is needed after it.
    host->callStatic("uploadScoreDuel", 90);
    // At 0.9 seconds the file is still unwritten. At 1.1 the retry has happened, and it saves the
    // newer 90.
    player.wait(0.9f);
    EXPECT_EQ(bestDuel(), 0);
    player.wait(0.2f);
    EXPECT_EQ(bestDuel(), 90);

    {
        const FullDisk full;
        host->callStatic("uploadScoreDuel", 100);
    }
    player.step();
    EXPECT_EQ(bestDuel(), 90);
    // Minimising writes the waiting 100 at once, without sitting out the second.
    host->setMinimised(true);
    EXPECT_EQ(bestDuel(), 100);
}

TEST_F(DesktopHostTest, SharingUsesTheClipboardAndSaysSo) {
    openMode("Ruang Humor");
    player.tap("images/share2.png");
    player.step(2);
    EXPECT_EQ(clipboard, player.dataFolder() / "humor_share.png");
    EXPECT_THAT(cardText(), HasSubstr("papan klip"));

    host->callStatic("shareLink", {});
    EXPECT_THAT(cardText(), HasSubstr("belum punya tautan"));
    // The page is added while the host is running, and the next request already copies it.
    player.writeAsset("config.json", R"({"storePage": "https://example.org/gimo"})");
    host->callStatic("shareLink", {});
    EXPECT_EQ(clipboard, "https://example.org/gimo");
}

}  // namespace
