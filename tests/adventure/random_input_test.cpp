/*
 * Plays levels with random keys, drags, panel answers and video rewards, and checks after each
 * frame of the loop that the hero is where he may be. A test starts a level, calls begin to set
 * the cells that the check compares, and then mash, which answers a panel or steers, runs a frame
 * and checks. The tests also demand a number of turnings back, since a run that met nothing closed
 * would prove little.
 */
#include <random>

#include "adventure/adventure_test.h"
#include "adventure/level/result_panels.h"

using namespace engine;
using namespace adventure_moves;

namespace {

/// Steers at random, answers panels at random, and lets rewards come at any moment.
class RandomInputTest : public AdventureTest {
protected:
    /// Until the finish, or for that many frames.
    void mash(int frames) {
        for (int frame = 0; frame < frames && !player.findNode<LevelCompleted>(); ++frame) {
            const Vec2 before = heroPosition();
            const bool isStanding = !level(player).getHero().isMoving();
            // Standing or on a cell's centre, he gets input at odds of one in three. Between
            // centres it is one in 150, as frequent keys there would keep turning him round before
            // he reached the next cell.
            if (!(isStanding && answerPanel())) steer(isStanding || isOnCellCentre(before) ? 3 : 150);
            if (oneIn(100)) bridge::onRewarded();
            player.step();
            // ASSERT leaves only the function it stands in, so the loop has to ask whether
            // checkHero failed.
            ASSERT_NO_FATAL_FAILURE(checkHero()) << "in frame " << frame;
        }
    }

    bool oneIn(unsigned chances) { return dice() % chances == 0; }
    Vec2 heroPosition() const { return level(player).getHero().getNode()->getPosition(); }
    static bool isOnCellCentre(Vec2 at) { return at == (Vec2{Cell::at(at).x, Cell::at(at).y} + 0.5f) * cellSize; }

    /// A drag and a key can both arrive between two steps.
    void steer(unsigned rarity) {
        if (oneIn(rarity)) {
            director().getInput().touchDown({270, 700});
            director().getInput().touchMove(Vec2{270, 700} + stepOf(allDirections[dice() % 4]) * 20.0f);
        }
        if (oneIn(rarity))
            director().getInput().keyDown(std::array{KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D}[dice() % 4]);
    }

    // The order matters: the offer with Nggak mau has an OK too, so it must be recognised before
    // the plain OK panel. True tells mash that a panel was answered and that it should not steer
    // in this frame.
    bool answerPanel() {
        const auto texts = player.texts();
        const auto shows = [&](const char* text) { return std::ranges::count(texts, text) > 0; };
        if (shows("Siap") && oneIn(2)) {
            player.tap("Batal");
        } else if (shows("Siap")) {
            playRound(player, !oneIn(3));
            player.tap("Terimakasih");
        } else if (shows("Tonton Iklan Untuk Lanjut!!")) {
            player.tap("images/video_btn.png");
            player.watchVideo();
        } else if (shows("Nggak mau")) {
            player.tap("OK");
            oneIn(3) ? player.watchVideo() : player.tap("Nggak mau");
        } else if (shows("OK")) {
            player.tap("OK");
        } else {
            return false;
        }
        return true;
    }

    /// He is on the path's middle line, outside every block, and never beyond the middle of what is still closed.
    void checkHero() {
        const Vec2 at = heroCell();
        ASSERT_TRUE(at.x == std::floor(at.x) || at.y == std::floor(at.y));
        const Maze& maze = level(player).getMaze();
        // Between two cell centres, both cells count.
        for (const Vec2& cell : {Vec2{std::floor(at.x), std::floor(at.y)}, Vec2{std::ceil(at.x), std::ceil(at.y)}}) {
            ASSERT_TRUE(maze.isPath2(static_cast<int>(cell.x), static_cast<int>(cell.y))) << at.x << ", " << at.y;
        }

        const Cell cell = Cell::at(heroPosition());
        if (cell == here) return;
        // Looks for a stop on the cell he has just left. If an examiner or gate is still there, he
        // may leave only to the cell he came from.
        const Turn* left = maze.findTurnAhead((Vec2{here.x, here.y} + 0.5f) * cellSize, North, Maze::Here::Count);
        if (left && Cell::at(left->getPosition()) == here &&
            (dynamic_cast<const Examiner*>(left) || dynamic_cast<const Gate*>(left))) {
            ASSERT_TRUE(cell == previous) << "he went through " << here.x << ", " << here.y;
            ++timesTurnedBack;
        }
        previous = std::exchange(here, cell);
    }

    // Call this after each level start. Cells kept from the level before could make the new
    // starting place look like a walk through a stop.
    void begin() {
        setVideoReady(true);
        previous = here = Cell::at(heroPosition());
    }

    // The fixed seed gives each run the same rolls, which helps to reach a reported frame again.
    std::mt19937 dice{11};
    Cell here;
    Cell previous;
    int timesTurnedBack = 0;
};

TEST_F(RandomInputTest, TheHeroKeepsToThePathOfTheShippedLevels) {
    player.launch();
    save().setLevelProgress(30);
    player.openMode("Petualangan");
    for (const int id : {3, 8, 14, 22, 30}) {
        SCOPED_TRACE("level " + std::to_string(id));
        startLevel(player, id);
        begin();
        ASSERT_NO_FATAL_FAILURE(mash(6000));
        player.app().showMap();
        player.step();
    }
    EXPECT_GT(timesTurnedBack, 5);
}

TEST_F(RandomInputTest, TheHeroKeepsToThePathAmongCrowdedStopsThatOpenAroundHim) {
    // The dice roll on from one attempt to the next, so the games on this map differ.
    for (int attempt = 0; attempt < 10; ++attempt) {
        SCOPED_TRACE(attempt);
        play({"F.#y#C#",  //
              "..#...#",  //
              "#x##Vy#",  //
              "M..E..#",  //
              "#o###x#",  //
              "...S..."},
             {{'V', "block_id=1"}, {'M', "block_id=2"}});
        begin();
        ASSERT_NO_FATAL_FAILURE(mash(4000));
        player.app().showModeSelect();
        player.step();
    }
    EXPECT_GT(timesTurnedBack, 10);
    EXPECT_THAT(player.events, testing::Contains("rewarded_open_gate_level_1"));
}

}  // namespace
