/*
 * Drives the level map and the shop on it with taps, drags and flings. The scroll position is the
 * height of the tile map: 0 is one end, and it falls as the finger drags downwards. The save is
 * prepared before the map or the shop opens, so that both show the wanted progress and coins. Many
 * tests compare the scroll before and after, to tell a caught or ignored touch from one that moved
 * the map.
 */
#include "adventure/adventure_test.h"
#include "adventure/map/level_map.h"
#include "adventure/map/shop.h"

using namespace engine;
using namespace adventure_moves;

namespace {

class MapTest : public AdventureTest {
protected:
    // The game is launched first so that there is a save to change, and the progress is set before
    // the map is opened.
    void openMapAt(int progress) {
        player.launch();
        save().setLevelProgress(progress);
        player.openMode("Petualangan");
    }

    float scroll() const { return player.findNode<TileMap>()->getPosition().y; }

    void openShop(int coins, bool videoReady = false) {
        // Level five is the first progress at which the shop's icon works.
        openMapAt(5);
        save().addTotalCoins(coins);
        setVideoReady(videoReady);
        player.tap("images/shop_icon.png");
    }

    void buy(PowerUpType type) {
        player.tap(cards::largePicture(type));
        player.tap("Beli");
    }
};

TEST_F(MapTest, ItOpensOnTheNewestLevelAndLaterWhereItWasLeft) {
    openMapAt(12);
    EXPECT_EQ(player.find("12").getParent()->getNodeToWorld().origin.y, 480);
    EXPECT_FALSE(player.sees("13"));
    player.tap("images/icon_locked.png");

    // Leaves the newest level, so that the position found after quitting level 10 must come from
    // where the map was left.
    scrollTo(player, *player.find("10").getParent());
    const float left = scroll();
    startLevel(player, 10);
    EXPECT_EQ(level(player).getId(), 10);
    pressBack();
    player.tap("Keluar");
    EXPECT_EQ(scroll(), left);
}

TEST_F(MapTest, AFlingRollsOnAndStopsAtTheEndAndADragStartsNoLevel) {
    openMapAt(12);
    const float start = scroll();
    // The drag begins on a level's button and must not start it. A pull of 30 rolls on to about
    // 300 in all.
    player.swipe(player.find("12").getWorldBoundingBox().center(), {0, -30});
    player.wait(3);
    ASSERT_TRUE(player.findNode<LevelMap>());
    EXPECT_NEAR(scroll(), start - 300, 1);

    // A tap after a fling must not fling again.
    player.tap(Vec2{4, 480});
    player.wait(1);
    EXPECT_NEAR(scroll(), start - 300, 1);

    // The pull would go far beyond the end, so the map has to stop at exactly 0.
    player.swipe({4, 480}, {0, 400});
    player.wait(3);
    EXPECT_EQ(scroll(), 0);
}

TEST_F(MapTest, TheFingerThatCatchesAFlingStartsNoLevel) {
    openMapAt(12);
    player.swipe({4, 480}, {0, -20});
    // This touch lands while the map still rolls, so it only stops it, although it hits the button
    // of a level.
    player.tap("12");
    ASSERT_TRUE(player.findNode<LevelMap>());
    const float caught = scroll();
    player.wait(1);
    EXPECT_EQ(scroll(), caught);

    // A map that has all but stopped takes taps again.
    player.swipe({4, 480}, {0, 20});
    player.wait(0.5f);
    player.tap("12");
    EXPECT_TRUE(player.findNode<Level>());
}

TEST_F(MapTest, AClickWithinOneFrameCatchesAFlingToo) {
    openMapAt(12);
    player.swipe({4, 480}, {0, -20});
    const float caught = scroll();
    // Both events arrive without a step in between, so no frame ever sees the finger down. The
    // fling has to stop all the same.
    director().getInput().touchDown({4, 480});
    director().getInput().touchUp({4, 480});
    player.wait(1);
    EXPECT_EQ(scroll(), caught);
}

TEST_F(MapTest, ADragThatIsInterruptedLeavesTheMapStill) {
    openMapAt(12);
    player.press({4, 480});
    player.moveTo({4, 450});
    const float left = scroll();
    // Going into the background takes the place of the release. The drag must not turn into a
    // fling once the game is back.
    player.getEngine().enterBackground();
    player.getEngine().enterForeground();
    player.wait(1);
    EXPECT_EQ(scroll(), left);
}

TEST_F(MapTest, ADragFromTheShopScrollsAndOneFromAFixedButtonDoesNothing) {
    openMapAt(5);
    const float start = scroll();
    // These two buttons stay put while the map moves. A drag from them neither scrolls nor counts
    // as a tap.
    for (const char* button : {"images/back_btn.png", "items_small.png"}) {
        player.swipe(player.find(button).getWorldBoundingBox().center(), {0, -200});
        ASSERT_TRUE(player.sees("images/shop_icon.png")) << button;
        EXPECT_EQ(scroll(), start) << button;
    }
    player.swipe(player.find("images/shop_icon.png").getWorldBoundingBox().center(), {0, -40});
    ASSERT_TRUE(player.findNode<LevelMap>());
    // The map may roll on after the finger lifts, so only the least distance is checked.
    EXPECT_LE(scroll(), start - 40);
}

TEST_F(MapTest, AStepOfNoTimeDuringADragLeavesTheMapWhereItIs) {
    openMapAt(12);
    const float start = scroll();
    player.press({4, 480});
    player.findNode<LevelMap>()->update(0);
    player.release();
    // A position that had become not a number would fail here too, since it equals nothing.
    EXPECT_EQ(scroll(), start);
}

TEST_F(MapTest, TheLeaderboardThePocketAndTheWayBack) {
    openMapAt(12);
    save().setAdvTotalScore(70);
    player.tap("images/leaderboard.png");
    EXPECT_EQ(player.hostCalls.back(), "showLeaderboardAdv 70");
    EXPECT_EQ(player.events.back(), "click_leaderboard");

    const float start = scroll();
    player.tap("items_small.png");
    // The pocket lies over the map, so this drag must not reach it. The first back key closes the
    // pocket and only the second leaves the map.
    player.swipe({0, 100});
    pressBack();
    EXPECT_EQ(scroll(), start);
    pressBack();
    EXPECT_TRUE(player.sees("Pilih Mode"));
}

TEST_F(MapTest, ABrokenMapLeavesThePlayerOnTheModeSelection) {
    // This map has a size but no layers, so it cannot be used.
    player.writeAsset("tiled/level-map.tmx",
                      "<map orientation='orthogonal' width='1' height='1' tilewidth='64' tileheight='64'/>");
    player.expectError("level-map.tmx");
    player.openMode("Petualangan");
    player.wait(2);
    EXPECT_THAT(player.music(), testing::ElementsAre("intro"));
    pressBack();
    EXPECT_TRUE(player.sees("images/title.png"));
}

TEST_F(MapTest, TheShopOpensWithLevelFive) {
    openMapAt(4);
    player.tap("images/shop_icon.png");
    EXPECT_FALSE(player.findNode<Shop>());
}

TEST_F(MapTest, TheShopSellsWhatThePlayerCanPayForAndKeepsItAcrossARestart) {
    openShop(47);
    // The cards cost 10, 25, 7 and 5, which takes 47 down to 0. The fifth purchase finds no coins
    // and changes nothing, so four cards are held after the restart.
    for (const auto& [type, left] :
         {std::pair{PassQuestion, 37}, {PassExaminer, 12}, {AskFriend, 5}, {FiftyFifty, 0}, {FiftyFifty, 0}}) {
        buy(type);
        EXPECT_EQ(player.coins(), left);
    }
    pressBack();
    pressBack();
    player.stop();
    player.launch();
    EXPECT_EQ(cardsHeld(), 4);
    EXPECT_EQ(player.coins(), 0);
}

TEST_F(MapTest, TheShopSellsNothingIntoAFullPocket) {
    openShop(100);
    EXPECT_FALSE(player.sees("images/shop_plus.png"));
    for (int i = 0; i < 10; ++i) buy(FiftyFifty);
    // Nine cards at 5 coins fill the pocket and cost 45; the tenth is refused and costs nothing.
    EXPECT_EQ(player.coins(), 55);
}

TEST_F(MapTest, TheBackKeyClosesTheShopsPanelsOneByOne) {
    openShop(0, true);
    give(FiftyFifty);
    const Vec2 bag = player.find("items_small.png").getWorldBoundingBox().center();
    player.tap("images/shop_plus.png");
    player.tap(bag);
    player.tap("pu_3_med.png");
    // Each press uncovers the layer below: the pocket, the coin offer, the shop and at last the
    // map. The check before each press proves that the layer was still covered.
    for (const char* next : {"Bantuan", "Bonus Koin", "images/shop_plus.png", "images/shop_icon.png"}) {
        EXPECT_FALSE(player.sees(next)) << next;
        pressBack();
        EXPECT_TRUE(player.sees(next)) << next;
    }
}

TEST_F(MapTest, AVideoInTheShopPaysFiftyCoins) {
    openShop(3, true);
    player.tap("images/shop_plus.png");
    // Closing the offer once without a video must not count, as the event below still carries the
    // number 1.
    pressBack();
    player.tap("images/shop_plus.png");
    player.tap("Oke");
    player.watchVideo();
    EXPECT_TRUE(player.sees("53"));
    EXPECT_EQ(player.events.back(), "rewarded_shop_1");

    pressBack();
    // A reward that comes without a new request pays nothing, so the coins stay at 3 + 50.
    bridge::onRewarded();
    player.step();
    EXPECT_EQ(player.coins(), 53);
}

}  // namespace
