/*
 * Checks the traffic between game and host in both directions, and the question tables delivered
 * at launch. Requests go in through `call` and come out in `player.hostCalls`, where a test can
 * compare names, values and order. Notices come in through `bridge` functions and wait for the
 * next frame. Two tests write their own subject file, which must happen before `launch` reads it.
 */
#include "core/save/settings.h"
#include "frontend/screens/intro.h"
#include "frontend/screens/mode_select.h"
#include "support/game_test.h"

using testing::ElementsAre;

namespace {

using BridgeTest = GameTest;

TEST_F(BridgeTest, EachRequestIsLoggedAndCallsItsMethod) {
    player.launch();
    save().setAdvTotalScore(120);
    save().setDuelTotalScore(40);
    save().setHumorTotalScore(300);
    // The value 7 reaches the methods that take a number. The last four calls come from uploading
    // all scores, which sends the saved totals instead: 120, 40, 300, and 0 for the tournament,
    // which was never set.
    for (int code = 0; code <= 16; ++code) player.app().call(code, 7);
    EXPECT_THAT(
        player.hostCalls,
        ElementsAre("playRewardedVideo", "showInterstitial", "uploadScoreAdv 7", "showLeaderboardAdv 7",
                    "uploadScoreDuel 7", "showLeaderboardDuel 7", "uploadScoreHumor 7", "showLeaderboardHumor 7",
                    "setGoogleSignIn true", "setGoogleSignIn false", "shareLink", "shareHumorImage ",
                    "uploadScoreTurnament 7", "showLeaderboardTurnament 7", "uploadScoreAdv 120", "uploadScoreDuel 40",
                    "uploadScoreHumor 300", "uploadScoreTurnament 0"));
    EXPECT_TRUE(player.logged("D/main: jni callback, code=16 value=7"));
}

TEST_F(BridgeTest, AMissingMethodIsReportedAndSkipsOnlyItself) {
    player.launch();
    player.missingMethods = {"uploadScoreDuel"};
    // "(I)V" is the JNI signature of a method that takes one int and returns nothing.
    player.expectError("AppActivity.uploadScoreDuel(I)V");
    player.app().call(HostCall::UploadAllScores, 0);
    EXPECT_THAT(player.hostCalls, ElementsAre("uploadScoreAdv 0", "uploadScoreHumor 0", "uploadScoreTurnament 0"));
}

TEST_F(BridgeTest, NoticesTakeEffectInTheNextFrameInCallOrder) {
    player.launch();
    bridge::setNotificationCoins(5);
    bridge::setNotificationCoins(3);
    // Nothing has changed before the frame. Afterwards 3 stands, because it was set after 5.
    EXPECT_EQ(Settings::notificationRewards, 0);
    player.step();
    EXPECT_EQ(Settings::notificationRewards, 3);
}

TEST_F(BridgeTest, ASceneThatHasBeenReplacedReportsNothingMore) {
    player.goToTitle();
    Intro* title = player.findNode<Intro>();
    // Start already leads to the mode selection, so the two requests behind it in the same frame
    // must not reach the host.
    title->call(Intro::Start);
    title->call(Intro::Exit);
    title->call(Intro::SignIn);
    player.step();
    EXPECT_TRUE(player.findNode<ModeSelect>());
    EXPECT_THAT(player.hostCalls, ElementsAre());
}

TEST_F(BridgeTest, TheBackgroundSavesAndHoldsTheGame) {
    player.launch();
    save().addTotalCoins(9);
    player.getEngine().enterBackground();
    player.wait(10);
    // Ten seconds would normally be enough to get past the splash, but time stands still in the
    // background.
    EXPECT_FALSE(player.findNode<Intro>());
    player.stop();
    player.launch();
    EXPECT_EQ(player.coins(), 9);
}

TEST_F(BridgeTest, TablesSavedByASpreadsheetAreDeliveredClean) {
    // The file starts with a UTF-8 byte order mark, ends lines with CR LF and has a blank line.
    // None of these may show up in the first question, the last answer or the count of two.
    player.writeAsset("questions/ipa.csv", "\xEF\xBB\xBFSatu?,1,Ya,Tidak\r\n\r\nDua?,2,Ya,Tidak");
    player.launch();
    ASSERT_EQ(player.app().getTotalQuestions(IPA), 2);
    EXPECT_EQ(player.app().getQuestion(IPA, 0)->question, "Satu?");
    EXPECT_EQ(player.app().getQuestion(IPA, 0)->answers[1], "Tidak");

    int subjects = 0;
    for (const QuestionType type : cast::skillSubjects) subjects += player.app().getTotalQuestions(type);
    EXPECT_EQ(player.app().getTotalQuestions(Campuran), subjects);
    EXPECT_EQ(player.app().getTotalQuestions(TurnamentPool), subjects);
}

TEST_F(BridgeTest, ABrokenSubjectFileCostsOnlyItsOwnQuestions) {
    // The first row is valid, yet the bad difficulty in the second costs the whole file, so the
    // count below is 0.
    player.writeAsset("questions/ipa.csv", "Satu?,1,Ya,Tidak\nDua?,sulit,Ya,Tidak\n");
    player.expectError("\"sulit\" is not a difficulty");
    player.launch();
    EXPECT_EQ(player.app().getTotalQuestions(IPA), 0);
    EXPECT_TRUE(player.logged("ipa.csv is left out of the mixed questions"));

    int subjects = 0;
    for (const QuestionType type : cast::skillSubjects) subjects += player.app().getTotalQuestions(type);
    // Without this check, the two comparisons below would also hold if no subject had loaded at
    // all.
    EXPECT_GT(subjects, 0);
    EXPECT_EQ(player.app().getTotalQuestions(Campuran), subjects);
    EXPECT_EQ(player.app().getTotalQuestions(TurnamentPool), subjects);
}

}  // namespace
