/*
 * Walks the hero through small levels drawn as text and checks where he stops, turns or is held
 * back, after one test of the Turn class by itself. The last row of a drawing is y 0 and x counts
 * from the left, so the expected cells can be read off it. A test starts its level, steers with
 * keys, swipes or raw touches, lets frames run, and then reads cells, pictures, sounds or the log.
 */
#include <fstream>
#include <random>
#include <set>

#include "adventure/adventure_test.h"

using namespace engine;
using namespace adventure_moves;

namespace {

using MazeTest = AdventureTest;

TEST(TurnTest, KnowsItsWays) {
    // With 64 pixels to a cell, (100, 200) lies in cell 1, 3. North and west are open: whoever
    // arrives heading east has come in from the west, so his way through is north.
    Turn corner({100, 200}, true, false, false, true);
    EXPECT_EQ(corner.getCellX(), 1);
    EXPECT_EQ(corner.getCellY(), 3);
    EXPECT_EQ(corner.getWalkThru(East), North);
    EXPECT_FALSE(corner.allowDir(NoDirection));
    EXPECT_FALSE(corner.isDeadEnd() || corner.isJunction());
    EXPECT_EQ(Turn::getOppositeDir(NoDirection), North);

    // A way is either closed or open, however often it was closed. If closings were counted, one
    // removal would leave north shut and the Turn would not end up as a junction.
    corner.addDisableDirection(North);
    corner.addDisableDirection(North);
    EXPECT_TRUE(corner.isDeadEnd());
    EXPECT_EQ(corner.getWalkThru(East), NoDirection);
    corner.removeDisableDirection(North);
    corner.setE(true);
    EXPECT_TRUE(corner.isJunction());
}

TEST_F(MazeTest, TheHeroTurnsCornersByHimselfAndStopsAtJunctionsAndDeadEnds) {
    play({"..F",  //
          "###",  //
          "#.#",  //
          "S.."});
    EXPECT_EQ(player.findAll("arrow.png").size(), 1);
    walk(East);
    EXPECT_EQ(heroCell(), Vec2(0, 0));

    player.sounds.clear();
    walk(North);
    // From (0, 0) the path runs up to (0, 2) and east to (2, 2), where it splits to the west,
    // south and north, hence one stop and three arrows.
    EXPECT_EQ(heroCell(), Vec2(2, 2));
    EXPECT_EQ(player.findAll("arrow.png").size(), 3);
    EXPECT_EQ(std::ranges::count(player.sounds, "stop"), 1);
    EXPECT_TRUE(player.heard("step"));

    player.pressKey(KeyCode::S);
    waitForHero(player);
    EXPECT_EQ(heroCell(), Vec2(2, 1));
}

TEST_F(MazeTest, HeWalksFourPixelsAFrameAndTurnsRoundButNotAsideInACorridor) {
    play({"F", "#", "#", "#", "S"});
    player.pressKey(KeyCode::W);
    // A cell takes 64 / 4 = 16 frames, so the key press itself has to account for one if 15 more
    // end exactly on the next centre.
    player.step(15);
    EXPECT_EQ(heroCell(), Vec2(0, 1));
    player.pressKey(KeyCode::D);
    EXPECT_EQ(level(player).getHero().getMoveDirection(), North);
    walk(South);
    EXPECT_EQ(heroCell(), Vec2(0, 0));
}

TEST_F(MazeTest, ASwipeIsMoreThanTenPointsAndStartsClearOfTheTopAndBottom) {
    play({"F", "#", "S"});
    // Exactly 10 points is too short, and 95 points from either edge of a 960 point screen is too
    // close (960 - 865 = 95). The swipe that works comes last, as a moving hero would spoil the
    // cases after it.
    for (const auto& [y, length, moves] :
         {std::tuple{480, 10, false}, {95, 50, false}, {865, 50, false}, {97, 11, true}}) {
        player.swipe({270, y}, {0, length});
        EXPECT_EQ(level(player).getHero().isMoving(), moves) << y << " " << length;
    }
}

TEST_F(MazeTest, ABlockHoldsUntilItsOwnerIsPassed) {
    play({"F..",  //
          "x.#",  //
          "#.E",  //
          "###",  //
          "S.."},
         {{'E', "block_id=1"}});
    walk(North);
    walk(North);
    walk(North);
    EXPECT_EQ(heroCell(), Vec2(0, 2));
    solveLevel(player);
    EXPECT_EQ(level(player).getScore(), 100);
}

TEST_F(MazeTest, APassedExaminerOrGateBesideSomeoneElsesBlockLeavesAStopBeforeIt) {
    for (const std::string stop : {"E", "C", "V"}) {
        SCOPED_TRACE(stop);
        play({"F", "#", "y", stop, "o", "S"});
        setVideoReady(true);
        player.wait(1.1f);
        walk(North);
        if (stop == "E") finishRound(player, true);
        if (stop == "V") player.tap("OK"), player.watchVideo();
        for (const Direction way : {North, South, North, North}) walk(way);
        EXPECT_EQ(heroCell(), Vec2(0, 2));
        // Back opens the pause panel, Keluar leads to the map and the second Back leaves it, so
        // the next play can start afresh.
        pressBack();
        player.tap("Keluar");
        pressBack();
    }
}

TEST_F(MazeTest, NoInputTakesTheHeroOffThePathOrPastWhatIsClosed) {
    play({"..F....",  //
          "..x..#.",  //
          "#E####.",  //
          "..#..C.",  //
          "#V####.",  //
          "..S...."},
         {{'C', "num=5"}});
    // The cells behind E and V, and the block itself. The cells past C are left out, because row 3
    // also leads there from (2, 3) without passing C.
    const std::set<std::pair<float, float>> beyond{{0, 3}, {0, 1}, {2, 4}};
    std::mt19937 dice(7);
    for (int frame = 0; frame < 20000; ++frame) {
        if (!level(player).getHero().isMoving() && player.sees("question_screen_bg.png")) {
            // The key comes in the very frame in which he is turned back.
            player.press(player.find(player.sees("Batal") ? "Batal" : "OK").getWorldBoundingBox().center());
            director().getInput().touchUp(
                player.find(player.sees("Batal") ? "Batal" : "OK").getWorldBoundingBox().center());
        }
        // A drag and a key can both arrive between two steps.
        if (dice() % 4 == 0) {
            director().getInput().touchDown({270, 700});
            director().getInput().touchMove(Vec2{270, 700} + stepOf(allDirections[dice() % 4]) * 20.0f);
        }
        if (dice() % 6 == 0)
            director().getInput().keyDown(std::array{KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D}[dice() % 4]);
        player.step();

        const Vec2 at = heroCell();
        ASSERT_TRUE(at.x == std::floor(at.x) || at.y == std::floor(at.y));
        // He counts as being in a cell from about half way: at x 0.4 in row 3 he would be in (0,
        // 3), past the examiner, and the test would fail.
        const Vec2 cell{std::round(at.x), std::round(at.y)};
        ASSERT_TRUE(level(player).getMaze().isPath(static_cast<int>(cell.x), static_cast<int>(cell.y))) << frame;
        ASSERT_FALSE(beyond.contains({cell.x, cell.y})) << frame;
    }
}

TEST_F(MazeTest, AReversalRightOnACornerDoesNotGoThroughTheWall) {
    play({".#F",  //
          ".#.",  //
          ".S."});
    player.pressKey(KeyCode::W);
    // In the first frame that heads east he is still about at the corner (1, 2), with a wall at
    // (0, 2). West reverses his heading, but he came from the south.
    player.waitUntil([&] { return level(player).getHero().getMoveDirection() == East; });
    player.pressKey(KeyCode::A);
    waitForHero(player);
    EXPECT_EQ(heroCell(), Vec2(2, 2));
}

TEST_F(MazeTest, ABrokenLevelIsNamedInTheLogAndThePlayerStaysOnTheMap) {
    player.openMode("Petualangan");
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] {
             writeLevel(player, 1, {"F", "#"});
         },
         "level1.tmx: the level has no \"start\""},
        {[&] {
             writeLevel(player, 1, {"#", "S"});
         },
         "level1.tmx: the level has no \"stop\""},
        {[&] {
             player.writeAsset("tiled/level1.tmx",
                               "<map orientation='orthogonal' width='1' height='1' tilewidth='64' tileheight='64'/>");
         },
         "path"},
    };
    for (const auto& [breakIt, error] : cases) {
        breakIt();
        player.expectError(error);
        startLevel(player, 1);
        player.wait(2);
        EXPECT_TRUE(player.sees("images/leaderboard.png"));
        EXPECT_THAT(player.music(), testing::ElementsAre("intro"));
    }
}

TEST_F(MazeTest, AnUnknownExaminerTakesTheSubjectOfTheOneBeforeOrIsSkipped) {
    const auto rename = [&](const std::vector<std::string>& rows) {
        writeLevel(player, 1, rows);
        std::ifstream file(player.assetFolder() / "tiled/level1.tmx");
        std::string xml(std::istreambuf_iterator<char>(file), {});
        // Renames the first q_umum only; replace would throw if the level had none.
        player.writeAsset("tiled/level1.tmx", xml.replace(xml.find("q_umum"), 6, "my_q_x"));
        startLevel(player, 1);
    };
    player.openMode("Petualangan");
    rename({"F", "E", "S"});
    EXPECT_FALSE(player.sees("q1.png"));
    EXPECT_TRUE(player.logged("skipping \"my_q_x\""));
    pressBack();
    player.tap("Keluar");

    // The hero meets the renamed examiner first, yet it takes its subject from M above it, so the
    // one before does not mean the one before on his way.
    rename({"F", "M", "#", "E", "S"});
    walk(North);
    EXPECT_TRUE(player.sees("Mitos Fakta"));
}

TEST_F(MazeTest, TheMiniMapFollowsTheHeroAndDropsPassedExaminers) {
    player.writeAsset("images/map_level1.png", Image{8, 40, std::vector<Color>(320)});
    play({"F", "E", "#", "E", "S"});
    EXPECT_EQ(player.findAll("images/examiner_pointer.png").size(), 2);
    walk(North);
    finishRound(player, true);
    player.wait(0.2f);
    EXPECT_EQ(player.findAll("images/examiner_pointer.png").size(), 1);
    // At 8 pixels a cell the centre of cell 1 lies at 12, and 12 minus half the map's height of 40
    // gives -8.
    EXPECT_EQ(player.find("images/hero_pointer.png").getPosition(), Vec2(0, -8));
}

}  // namespace
