/*
 * Checks that the size of a level does not show in the work per frame, and that things far from
 * the hero are still right when he gets to them.
 */
#include "adventure/adventure_test.h"

using namespace engine;
using namespace adventure_moves;

namespace {

class LargeLevelTest : public AdventureTest {
protected:
    /// What every step and every drawing has to go through.
    static int countNodes() {
        int count = 0;
        director().getRunningScene()->forEach([&](Node&) { ++count; });
        return count;
    }
};

TEST_F(LargeLevelTest, AFrameHandlesNoMoreOnFiveHundredCellsASideThanOnThirty) {
    std::vector<int> counts;
    for (const int side : {30, 500}) {
        std::vector<std::string> rows(side, std::string(side, '.'));
        // Lays a full row of coins three cells above the start in both levels. The large one gets
        // twelve more, 40 rows apart, which a count of the whole level would notice.
        for (int row = side - 4; row > 0; row -= 40) rows[row].assign(side, 'o');
        for (std::string& row : rows) row[0] = '#';
        rows.front()[0] = 'F';
        rows.back()[0] = 'S';
        play(rows);
        walk(North);
        counts.push_back(countNodes());
        player.app().showModeSelect();
        player.step();
    }
    EXPECT_EQ(counts[1], counts[0]);
}

TEST_F(LargeLevelTest, WhatLiesFarAwayIsThereWhenTheHeroComesUnlessItWasRemoved) {
    std::vector<std::string> rows{"F", "y", "#", "x", "#", "V", "o"};
    // The 43 rows put the start at y 0, the examiner at 2, the coin at 36 and the gate at 37.
    rows.resize(40, "#");
    rows.insert(rows.end(), {"E", "#", "S"});
    play(rows, {{'E', "block_id=1"}});
    setVideoReady(true);
    walk(North);
    finishRound(player, true);

    swipe(player, North);
    // Stops looking just before the coin, when the gate and the blocks have come near but nothing
    // there has been touched.
    player.waitUntil([&] { return heroCell().y >= 35; });
    EXPECT_TRUE(player.sees("q_video.png"));
    EXPECT_FALSE(player.sees("no_video.png"));
    // Passing the examiner removed one of the two blocks while it was far away, and only the other
    // may appear.
    EXPECT_EQ(player.findAll("block.png").size(), 1);
    waitForHero(player);
    EXPECT_TRUE(player.heard("pick_up_coin"));
    EXPECT_TRUE(player.sees("Nggak mau"));
}

}  // namespace
