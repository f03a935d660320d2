/*
 * Plays single levels through the screen as a player would and checks lives, scores, gates, cards
 * and panels, and at last the campaign as a whole. In the drawn rows the start S is at the bottom
 * and counts as y 0, the finish F is at the top, and walking north goes up the rows. Outcomes are
 * read from what is seen, from the sounds and host calls, and from the save. Waits stand before
 * checks whose effect takes time, such as a change of music.
 */
#include "adventure/adventure_test.h"
#include "adventure/level/live_count.h"

using namespace engine;
using namespace adventure_moves;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LevelTest : public AdventureTest {
protected:
    int lives() const { return player.findNode<LiveCount>()->getLives(); }

    // Needs an examiner on the way north from the start. Each failure puts the hero back, so the
    // same walk meets the examiner again.
    void loseEveryLife() {
        for (int life = 0; life < 3; ++life) {
            walk(North);
            finishRound(player, false);
        }
    }
};

TEST_F(LevelTest, TheFirstLevelOpensWithItsInstruction) {
    player.openMode("Petualangan");
    player.tap("1");
    EXPECT_TRUE(player.sees("Swipe layar untuk menjalankan karakter"));
    EXPECT_THAT(player.events, Contains("start_level_1"));
    // Neither the back key nor a direction key gets past the open instruction: no pause panel
    // comes up and the hero stands still.
    pressBack();
    player.pressKey(KeyCode::W);
    EXPECT_FALSE(player.sees("Pause"));
    EXPECT_FALSE(level(player).getHero().isMoving());
    player.tap("close_btn.png");
    player.wait(1.1f);
    EXPECT_THAT(player.music(), ElementsAre("level"));
}

TEST_F(LevelTest, FinishingBanksTheCoinsOpensTheNextLevelAndIsSaved) {
    play({"F", "o", "E", "o", "S"});
    // Leaves only the calls that finishing the level makes.
    player.hostCalls.clear();
    solveLevel(player);
    EXPECT_THAT(player.hostCalls, ElementsAre("uploadScoreAdv 100"));
    player.wait(2);
    EXPECT_TRUE(player.sees("Score : 100"));
    // The back key does not close the result, since its share button is tapped next.
    pressBack();

    player.tap("images/share.png");
    player.tap("Ajak Temen");
    player.tap("OK");
    EXPECT_THAT(player.hostCalls, ElementsAre("uploadScoreAdv 100", "shareLink", "showInterstitial"));
    EXPECT_THAT(player.events, testing::IsSupersetOf({"click_share", "completed_level_1"}));

    // Starting again shows that the two coins, the opened level and the score were written to the
    // save and not just held in memory.
    player.stop();
    player.launch();
    EXPECT_EQ(player.coins(), 2);
    EXPECT_EQ(save().getLevelProgress(), 2);
    EXPECT_EQ(save().getAdvTotalScore(), 100);
}

TEST_F(LevelTest, OnlyABetterScoreChangesTheTotalOfAReplayedLevel) {
    player.launch();
    save().setLevelProgress(3);
    save().setAdvScore(1, 150);
    save().setAdvScore(2, 40);
    // The total of both levels, 150 + 40. One examiner brings 100, which does not beat 150 and
    // leaves 190; two bring 200, which makes 200 + 40 = 240.
    save().setAdvTotalScore(190);
    for (const auto& [rows, total] :
         {std::pair<std::vector<std::string>, int>{{"F", "E", "S"}, 190}, {{"F", "E", "E", "S"}, 240}}) {
        play(rows);
        solveLevel(player);
        EXPECT_EQ(player.hostCalls.back(), "uploadScoreAdv " + std::to_string(total));
        // Replaying level 1 must not set the progress back to 2.
        EXPECT_EQ(save().getLevelProgress(), 3);
        player.wait(1);
        player.tap("OK");
        pressBack();
    }
}

TEST_F(LevelTest, WalkingAwayFromAnExaminerCostsNothingAndFailingCostsALife) {
    play({"F", "E", "#", "S"}, {{'E', "num=3 score=60"}});
    walk(North);
    EXPECT_THAT(player.texts(), testing::IsSupersetOf({"Umum", "Jumlah Soal : 3", "Score minimal : 60"}));
    EXPECT_FLOAT_EQ(player.find("images/diff_meter_arrow.png").getRotation(), -18);
    player.wait(1.1f);
    // The level's music is silent while the examiner's offer is open.
    EXPECT_THAT(player.music(), IsEmpty());
    player.tap("Batal");
    waitForHero(player);
    // Walking away puts the hero back at the start, just as failing does below, but with all three
    // lives.
    EXPECT_EQ(heroCell(), Vec2(0, 0));
    EXPECT_EQ(lives(), 3);

    walk(North);
    finishRound(player, false);
    EXPECT_EQ(heroCell(), Vec2(0, 0));
    EXPECT_EQ(lives(), 2);
    player.wait(3.1f);
    EXPECT_EQ(player.findAll("hearth_on.png").size(), 2);
    EXPECT_THAT(player.music(), ElementsAre("level"));
}

TEST_F(LevelTest, AfterTheLastLifeNothingMovesTheHeroAndTheLevelBanksNothing) {
    // The coin lies before the examiner, so the hero has picked it up by the time he fails. It
    // still must not reach the total.
    play({"F", "E", "o", "S"});
    loseEveryLife();
    player.pressKey(KeyCode::W);
    swipe(player, North);
    EXPECT_FALSE(level(player).getHero().isMoving());

    player.waitFor("failed.png", 3);
    // No video is ready here, so none is offered; the next test covers the other case.
    EXPECT_FALSE(player.sees("images/video_btn.png"));
    player.wait(1.1f);
    EXPECT_THAT(player.music(), ElementsAre("level_failed"));
    player.tap("OK");
    player.wait(1.1f);
    EXPECT_THAT(player.events, Contains("failed_level_1"));
    EXPECT_THAT(player.music(), ElementsAre("intro"));
    EXPECT_EQ(player.coins(), 0);
    EXPECT_EQ(save().getLevelProgress(), 1);
}

TEST_F(LevelTest, AVideoRevivesTheHeroOnce) {
    play({"F", "E", "#", "S"});
    setVideoReady(true);
    loseEveryLife();
    player.waitFor("images/video_btn.png");
    player.tap("images/video_btn.png");
    player.watchVideo();
    EXPECT_EQ(lives(), 3);
    player.wait(1);
    EXPECT_THAT(player.music(), ElementsAre("level"));

    walk(North);
    finishRound(player, false);
    // A second reward that nobody asked for. It must neither refill the two lives that are left
    // nor be reported again.
    bridge::onRewarded();
    player.step();
    EXPECT_EQ(lives(), 2);
    EXPECT_EQ(std::ranges::count(player.events, "rewarded_continue_level_1"), 1);
}

TEST_F(LevelTest, ACoinGateCountsTheCoinsOfThisPlayAndTakesNone) {
    play({"F.",  //
          "x.",  //
          "#.",  //
          "C.",  //
          "#o",  //
          "S."},
         {{'C', "block_id=1"}});
    // The 100 saved coins must not open the gate, which counts only what was picked up in this
    // play.
    save().addTotalCoins(100);
    // The first walk ends at the fork beside the coin and the second at the gate.
    walk(North);
    walk(North);
    pressBack();
    player.tap(Vec2{510, 930});
    EXPECT_TRUE(player.sees("Tidak cukup coin untuk lewat!"));
    player.tap("OK");
    waitForHero(player);
    // East picks up the coin, west returns to the fork, and north now passes the gate up to the
    // finish.
    for (const Direction way : {East, West, North}) walk(way);
    EXPECT_EQ(heroCell(), Vec2(0, 5));
    // The 100 from before and the one found here, so the gate kept nothing.
    EXPECT_EQ(player.coins(), 101);
}

TEST_F(LevelTest, AVideoGateWaitsForAVideoAndOpensWithTheMusicBackOn) {
    play({"F", "x", "#", "V", "#", "S"}, {{'V', "block_id=1"}});
    // The gate shows its crossed picture while no video is ready, and meeting it only brings an
    // apology.
    EXPECT_TRUE(player.sees("no_video.png"));
    walk(North);
    EXPECT_TRUE(player.sees("Mohon maaf, video tidak tersedia"));
    player.tap("OK");
    setVideoReady(true);
    player.wait(1.1f);
    EXPECT_FALSE(player.sees("no_video.png"));

    walk(North);
    player.wait(2);
    player.tap("OK");
    player.watchVideo();
    player.wait(1);
    EXPECT_THAT(player.music(), ElementsAre("level"));
    // The reward takes away both the gate and the block that it belongs to.
    EXPECT_FALSE(player.sees("q_video.png") || player.sees("block.png"));
    walk(North);
    EXPECT_EQ(heroCell(), Vec2(0, 5));
}

TEST_F(LevelTest, AGatesRewardCanComeWhereverTheHeroHasWalkedOffTo) {
    // Each number of frames catches the hero at another moment of his walk when the block
    // vanishes. From each of them one more walk north has to reach the finish at y 5.
    for (const int frames : {5, 31, 32, 60}) {
        SCOPED_TRACE(frames);
        play({"F..",  //
              "x.#",  //
              "#.#",  //
              "#.V",  //
              "###",  //
              "S.."},
             {{'V', "block_id=1"}});
        setVideoReady(true);
        player.wait(1.1f);
        walk(North);
        walk(East);
        player.tap("OK");
        // The video is asked for and then turned down, so the hero is on his way again when the
        // reward arrives.
        player.tap("Nggak mau");
        waitForHero(player);
        // On his way to the stop before the block, on it, or standing there.
        player.pressKey(KeyCode::W);
        player.step(frames);
        player.watchVideo();
        walk(North);
        EXPECT_EQ(heroCell(), Vec2(0, 5));
        player.wait(1);
        player.tap("OK");
        pressBack();
    }
}

TEST_F(LevelTest, TheArrowsShowTheWaysThatAGatesRewardHasLeftOpen) {
    play({"F", "y", "V", "#", "S"});
    setVideoReady(true);
    player.wait(1.1f);
    walk(North);
    player.tap("OK");
    player.watchVideo();
    // The hero stands at the gate with a block right above him, so only the way back has an arrow.
    EXPECT_EQ(player.findAll("arrow.png").size(), 1) << "someone else's block is still in the way";
    player.app().showModeSelect();
    player.step();

    play({".F...",  //
          ".x...",  //
          "###V#",  //
          ".S..."},
         {{'V', "block_id=1"}});
    walk(North);
    walk(East);
    player.tap("OK");
    player.tap("Nggak mau");
    waitForHero(player);
    // At the crossing the ways west, east and south are open. The block closes the north until the
    // reward comes, which then adds the fourth arrow without another move.
    EXPECT_EQ(player.findAll("arrow.png").size(), 3);
    player.watchVideo();
    EXPECT_EQ(player.findAll("arrow.png").size(), 4);
}

TEST_F(LevelTest, ACardIsPickedUpOnceForGoodAndStaysWhenThePocketIsFull) {
    player.launch();
    // Eight cards leave room for one. On the way north card 4 comes first and fills the pocket at
    // nine, so card 3 has to stay where it is.
    for (int i = 0; i < 8; ++i) give(PassQuestion);
    play({"F.", "##", "3.", "4.", "S."});
    walk(North);
    EXPECT_EQ(cardsHeld(), 9);
    EXPECT_TRUE(player.sees("pu_3_item.png"));
    EXPECT_TRUE(player.sees("full.png"));
    player.wait(4.1f);
    EXPECT_FALSE(player.sees("full.png"));
    EXPECT_EQ(std::ranges::count(player.sounds, "item_full"), 4);

    // After a restart the card that was taken does not lie there again, while the one left behind
    // does.
    player.restart();
    player.openMode("Petualangan");
    startLevel(player, 1);
    EXPECT_TRUE(player.sees("pu_3_item.png"));
    EXPECT_FALSE(player.sees("pu_4_item.png"));
}

TEST_F(LevelTest, PauseAndThePocketHoldTheHeroAndASecondBackKeyOpensNoSecondPanel) {
    player.launch();
    give(FiftyFifty);
    play({"F", "#", "#", "#", "#", "S"});
    swipe(player, North);
    pressBack();
    const Vec2 held = heroCell();
    // The second press must not stack another panel, so a single tap on the continue button is
    // enough below.
    pressBack();
    player.wait(1);
    EXPECT_EQ(heroCell(), held);
    player.tap("Lanjut");
    EXPECT_FALSE(player.sees("Pause"));

    player.tap("items_small.png");
    player.tap("pu_3_med.png");
    // Within a level the card can be looked at but not used.
    EXPECT_FALSE(player.sees("Gunakan"));
    // The first press closes only the card and leaves the pocket open; the second closes the
    // pocket, and the hero walks on.
    pressBack();
    EXPECT_TRUE(player.sees("Bantuan"));
    pressBack();
    EXPECT_FALSE(player.sees("Bantuan"));
    EXPECT_GT(heroCell().y, held.y);

    player.tap("images/back_btn.png");
    player.tap("Keluar");
    EXPECT_EQ(player.events.back(), "failed_give_up_1");
    EXPECT_EQ(player.hostCalls.back(), "showInterstitial");
}

TEST_F(LevelTest, TheWholeCampaignCanBePlayedWithoutVideos) {
    player.openMode("Petualangan");
    for (int id = 1; id <= 30; ++id) {
        SCOPED_TRACE("level " + std::to_string(id));
        startLevel(player, id);
        solveLevel(player);
        player.wait(1);
        player.tap("OK");
        // An assertion rather than an expectation, because the next level cannot be started unless
        // this one has opened it.
        ASSERT_EQ(save().getLevelProgress(), id + 1);
        // Enough for a card or two by the time that the shop opens.
        if (id == 4) {
            EXPECT_GE(player.coins(), 25);
        }
    }
    EXPECT_FALSE(player.logged("W/"));
    EXPECT_FALSE(player.sees("images/hero.png"));
}

}  // namespace
