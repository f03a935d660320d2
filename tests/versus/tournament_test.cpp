/*
 * Tests the tournament at two levels: the bracket's path alone, fed with points by hand or from
 * the shipped map, and whole matches played through the screen. The screen tests mostly prepare
 * the save and the question tables on the mode selection and then open the bracket, since the
 * saved state decides whether it counts as drawn. From there a match is started, played to its
 * result and closed; one with a winner moves the saved match id on, from 0 up to 9 at the end,
 * while a draw leaves it.
 */
#include <cstring>
#include <set>

#include "engine/platform/files.h"
#include "support/game_test.h"
#include "support/versus_moves.h"
#include "versus/tournament/turnament.h"
#include "versus/tournament/turnament_vs.h"

using namespace engine;
using namespace versus_moves;
using testing::ElementsAre;

namespace {

class TournamentTest : public GameTest {
protected:
    // Stops short of the bracket, so that a test can still change the save that the bracket is
    // opened from.
    TournamentTest() { player.goToModeSelect(); }

    /// Opens a bracket that has just been drawn with Gimo in that slot, among opponents who only guess.
    void openWithGimoInSlot(int slot) {
        std::vector<FriendId> seating(cast::opponents.begin(), cast::opponents.end());
        // Slots count from 1: slot 2 inserts before index 1, and slot 10 appends after the nine
        // opponents.
        seating.insert(seating.begin() + slot - 1, cast::gimo);
        save().setTurnamentPlayers(seating);
        save().setTurnamentPlayerStates(std::vector(10, 0));
        save().setTurnamentState(Turnament::Running);
        player.openMode("Turnamen");
    }
};

TEST_F(TournamentTest, EveryRunOfResultsGivesEachMatchTwoContestantsAndLeavesOneChampion) {
    const TileMap map("tiled/turnament.tmx");
    TurnamentPath path;
    for (int round = 0; round <= 5; ++round) {
        for (const ValueMap& point : map.getObjectGroup("round" + std::to_string(round))) {
            path.addPoint(point["name"].asInt(), 0, 0, round, point["type"].asInt(),
                          point.contains("mid") ? point["mid"].asInt() : -1);
        }
    }
    ASSERT_TRUE(path.build());
    const std::vector<FriendId> seating(cast::tournamentPlayers.begin(), cast::tournamentPlayers.end());
    for (int slot = 1; slot <= 10; ++slot) path.setPlayerId(slot, seating[slot - 1]);

    // Nine matches with two outcomes each make 2^9 = 512 runs, few enough to try them all.
    for (int results = 0; results < 1 << 9; ++results) {
        std::vector<FriendId> out;
        for (int match = 0; match < 9; ++match) {
            FriendId a, b, third, ignored;
            path.getMatchPlayersId(match, seating, out, a, b);
            ASSERT_TRUE(a >= 0 && b >= 0 && a != b) << "match " << match << " of run " << results;
            // With both contestants counted as out, the same match must have nobody left to offer;
            // anyone found here would be a third contestant.
            auto withoutBoth = out;
            withoutBoth.insert(withoutBoth.end(), {a, b});
            path.getMatchPlayersId(match, seating, withoutBoth, third, ignored);
            ASSERT_EQ(third, TurnamentPath::none);
            // Bit number `match` of the run picks the loser. Run 5, binary 101, puts out `a` in
            // matches 0 and 2 and `b` in the others.
            out.push_back(results >> match & 1 ? a : b);
        }
        // Nine different losers among ten players leave exactly one champion.
        EXPECT_EQ(std::set(out.begin(), out.end()).size(), 9);
    }
}

TEST_F(TournamentTest, AWinnersLineRunsToItsFirstPointBeyondTheRound) {
    TurnamentPath path;
    // The fifth number links to the next point, with 0 at the end: 1 to 2 to 3 to 4. The fourth is
    // the round, so the line for round 0 ends at point 3 and the one for round 1 at point 4.
    path.addPoint(1, 10, 20, 0, 2, -1);
    path.addPoint(2, 30, 20, 0, 3, -1);
    path.addPoint(3, 30, 60, 1, 4, 0);
    path.addPoint(4, 30, 20, 2, 0, -1);
    path.build();
    path.setPlayerId(1, 7);
    for (const int round : {0, 1}) {
        Node lines;
        path.drawPath({7, 8}, round, &lines);
        std::vector<std::tuple<Vec2, float, float>> pieces;
        for (const auto& piece : lines.getChildren())
            pieces.emplace_back(piece->getPosition(), piece->getContentSize().width, piece->getRotation());
        // Each piece starts 3 before its point and ends 3 beyond the next. From x 10 to 30 that
        // gives position 7 and width 20 + 6 = 26; from y 20 to 60 it gives 17 and 46. The last
        // piece goes back down and belongs to round 1 only, hence the resize.
        decltype(pieces) expected{{{7, 20}, 26, 0}, {{30, 17}, 46, -90}, {{30, 63}, 46, 90}};
        expected.resize(2 + round);
        EXPECT_EQ(pieces, expected);
    }
}

TEST_F(TournamentTest, ItIsDrawnResumedAfterARestartWonAndPaidOnce) {
    player.openMode("Turnamen");
    EXPECT_EQ(player.findAll("player_unknown.png").size(), 10);
    player.tap("Mulai");
    // "Mulai" must still be there after Back, or the tap in drawTournament throws.
    player.pressKey(KeyCode::Back);
    drawTournament(player);
    const auto seating = save().getTurnamentPlayers();
    EXPECT_THAT(seating, testing::UnorderedElementsAreArray(cast::tournamentPlayers));
    playTournamentUntil(player, 5, true);

    // A stop skips the background step, so the seating and the five results must have been saved
    // while playing. Matches 0 to 4 are over, which makes five losers.
    player.stop();
    player.openMode("Turnamen");
    EXPECT_EQ(save().getTurnamentPlayers(), seating);
    EXPECT_EQ(player.findAll("lost.png").size(), 5);
    playTournamentUntil(player, 8, true);
    EXPECT_TRUE(player.sees("Final"));
    playTournamentUntil(player, 9, true);
    player.wait(0.2f);
    EXPECT_THAT(player.texts(), testing::IsSupersetOf({"Pemenang", "Gimo", "100"}));
    EXPECT_EQ(player.hostCalls.back(), "uploadScoreTurnament 100");

    // Opening the finished bracket again must not pay again: a second reward would show as 100
    // coins.
    player.restart();
    player.openMode("Turnamen");
    EXPECT_EQ(player.coins(), 50);
    player.tap("images/leaderboard_small.png");
    EXPECT_EQ(player.hostCalls.back(), "showLeaderboardTurnament 100");
    player.tap("Restart");
    EXPECT_EQ(player.findAll("player_unknown.png").size(), 10);
}

TEST_F(TournamentTest, AKnockedOutPlayerIsPaidNothingAndRestartsByVideo) {
    save().setTurnamentIQ(1, 90);
    save().setTurnamentReward(50);
    openWithGimoInSlot(1);
    EXPECT_FALSE(player.sees("Restart"));
    playTournamentUntil(player, 1, false);
    // The tap alone must not clear the bracket: "you.png" stays until the video has been watched.
    player.tap("Restart");
    EXPECT_TRUE(player.sees("you.png"));
    player.watchVideo();
    EXPECT_EQ(player.findAll("player_unknown.png").size(), 10);

    drawTournament(player);
    // Gimo loses the first match he answers in; the rest are watched to the end, and another
    // champion brings him no coins.
    playTournamentUntil(player, 9, false);
    EXPECT_TRUE(player.sees("Pemenang"));
    EXPECT_EQ(player.coins(), 0);
}

TEST_F(TournamentTest, ThePlayerAnswersHisOwnPoolInOrderAndEachTurnCountsOnce) {
    bridge::addCSV(TurnamentPlayerPool, "P0,1,Ya,Tidak\nP1,1,Ya,Tidak\nP2,1,Ya,Tidak\nP3,1,Ya,Tidak\nP4,1,Ya,Tidak\n");
    // Starts at the last of five rows, so the order wraps round: P4, P0, P1, with row 2 saved as
    // the next.
    save().setTurnamentPlayerQuestionID(4);
    openWithGimoInSlot(2);
    player.tap("Mulai");
    EXPECT_FALSE(mayAnswer(player));
    for (const std::string expected : {"P4", "P0", "P1"}) {
        player.waitUntil([&] { return mayAnswer(player); }, 8);
        EXPECT_TRUE(player.sees(expected));
        // Lets the time run out, so that both taps below come too late for this question.
        if (expected == "P0") player.wait(50.3f);
        player.tap("Ya");
        player.tap("Ya");
    }
    // 20 each for P4 and P1 and nothing for P0. A second tap that counted would change the sum.
    EXPECT_EQ(player.findNode<TurnamentChar>()->getScore(), 40);
    EXPECT_EQ(save().getTurnamentPlayerQuestionID(), 2);
}

TEST_F(TournamentTest, AnUnplayableSharedQuestionLeavesThePlayersOwnQuestionsWithHim) {
    bridge::addCSV(TurnamentPlayerPool, "P0,1,Ya,Tidak\nP1,1,Ya,Tidak\nP2,1,Ya,Tidak\n");
    // The middle row has no answers and is passed over. Two playable shared questions mean two
    // turns for each side, so P2 is never asked.
    bridge::addCSV(TurnamentPool, "Q0,1,Ya,Tidak\nKosong?,1\nQ2,1,Ya,Tidak\n");
    openWithGimoInSlot(1);
    player.tap("Mulai");
    std::vector<std::string> asked, answered;
    for (int look = 0; look < 400 && !player.sees("OKE"); ++look) {
        for (const std::string text : {"P0", "P1", "P2", "Q0", "Q2"}) {
            // A question stays up for many looks, so it is noted only when it differs from the
            // last one noted.
            if (!player.sees(text) || (!asked.empty() && asked.back() == text)) continue;
            asked.push_back(text);
            if (mayAnswer(player)) answered.push_back(text);
        }
        mayAnswer(player) ? player.tap("Ya") : player.wait(0.25f);
    }
    EXPECT_THAT(answered, ElementsAre("P0", "P1"));
    EXPECT_THAT(asked, testing::UnorderedElementsAre("P0", "P1", "Q0", "Q2"));
}

TEST_F(TournamentTest, OfTwoPerfectComputersOneMustGuessAtTheEnd) {
    for (const FriendId id : cast::opponents) save().setTurnamentIQ(id, 100);
    // Gimo in the last slot leaves the first match to two computers.
    openWithGimoInSlot(10);
    playMatch(player, true);
    std::vector<float> skills;
    director().getRunningScene()->forEach([&](Node& node) {
        if (const auto* side = dynamic_cast<TurnamentChar*>(&node)) skills.push_back(side->getIQ());
    });
    // If both stayed at 1, neither would ever miss and their scores could not part. Which side is
    // brought down to 0 is left open.
    EXPECT_THAT(skills, testing::UnorderedElementsAre(0, 1));
}

TEST_F(TournamentTest, AMatchWithoutPlayableQuestionsIsADrawAndIsDueAgain) {
    bridge::addCSV(TurnamentPlayerPool, "");
    bridge::addCSV(TurnamentPool, "Kosong?,1\nHampa?,1\n");
    save().setTurnamentPlayerQuestionID(7);
    openWithGimoInSlot(1);
    playMatch(player, true);
    EXPECT_TRUE(player.sees("Draw !!"));
    player.tap("OKE");
    // Nobody is knocked out, the same match stays due, and the player's place in his pool does not
    // move, as no question was used.
    EXPECT_EQ(save().getTurnamentMatchId(), 0);
    EXPECT_FALSE(player.sees("lost.png"));
    EXPECT_EQ(save().getTurnamentPlayerQuestionID(), 7);
}

TEST_F(TournamentTest, ShortTablesGiveAShortMatchWithAsManyTurnsForBoth) {
    // A right answer brings 20, so the score tells the turns: two playable questions in each pool
    // give 40. Three questions shared by both sides give one turn each, with one left over.
    openWithGimoInSlot(1);
    // With one answer a question, nobody can miss.
    for (const auto& [ownPool, sharedPool, score] : {std::tuple{"P,1,Ya\n", "Q,1,Ya\n", "20"},
                                                     {"P,1,Ya\n", "", "20"},
                                                     {"", "Q0,1,Ya\nQ1,1,Ya\nQ2,1,Ya\n", "20"},
                                                     {"P0,1,Ya\nKosong?,1\nP2,1,Ya\n", "Q0,1,Ya\nQ1,1,Ya\n", "40"},
                                                     {"P0,1,Ya\nP1,1,Ya\nP2,1,Ya\n", "Q0,1,Ya\nKosong?,1\n", "20"},
                                                     // A side with nothing to play shares the other's questions.
                                                     {"Kosong?,1\nHampa?,1\n", "Q0,1,Ya\nQ1,1,Ya\nQ2,1,Ya\n", "20"},
                                                     {"P0,1,Ya\nP1,1,Ya\nP2,1,Ya\n", "Kosong?,1\n", "20"}}) {
        SCOPED_TRACE(std::string(ownPool) + sharedPool);
        bridge::addCSV(TurnamentPlayerPool, ownPool);
        bridge::addCSV(TurnamentPool, sharedPool);
        // Equal scores are a draw, which leaves the match due, so each row can start it again.
        player.tap("Mulai");
        for (int look = 0; look < 60 && !player.sees("OKE"); ++look)
            mayAnswer(player) ? player.tap("Ya") : player.wait(0.5f);
        EXPECT_EQ(player.findAll(score).size(), 2);
        player.tap("OKE");
    }
}

TEST_F(TournamentTest, ASavedSeatingWithoutTheTenPlayersIsDrawnAnew) {
    // The first seating has the right length but one player ten times, the second is too short, so
    // a check of the length alone would not do.
    for (const auto& seating : {std::vector<FriendId>(10, cast::gimo), std::vector<FriendId>{cast::gimo}}) {
        save().setTurnamentPlayers(seating);
        save().setTurnamentState(Turnament::Running);
        // Must come before the bracket is opened, because an error that was not announced fails
        // the test.
        player.expectError("the saved bracket does not seat the ten players once each");
        player.openMode("Turnamen");
        ASSERT_TRUE(player.sees("Mulai"));
        drawTournament(player);
        EXPECT_TRUE(std::ranges::is_permutation(save().getTurnamentPlayers(), cast::tournamentPlayers));
        playMatch(player, true);
        EXPECT_TRUE(player.sees("OKE"));
        player.tap("OKE");
        // Back to the mode selection, where the next pass opens the bracket again.
        player.pressKey(KeyCode::Back);
    }
}

TEST_F(TournamentTest, ABrokenBracketIsNamedInTheLogAndThePlayerStaysOnTheModeSelection) {
    // Read before the first broken copy is written, since written assets are found before the
    // shipped ones.
    const std::string shipped = files().read("tiled/turnament.tmx");
    // The first row takes away a whole round, the second renames a slot, and the third links the
    // end of the path back to point 1.
    for (const auto& [pattern, replacement, error] :
         {std::tuple{"round3", "round9", "round3"},
          {"name=\"7\"", "name=\"77\"", "turnament.tmx: there is no slot 7"},
          {"type=\"0\"", "type=\"1\"", "turnament.tmx: the points link in a circle"}}) {
        // Each pass changes a fresh copy, so the faults do not add up. Only the first match of the
        // pattern is replaced, and a pattern that the map lacks makes replace throw
        // std::out_of_range.
        player.writeAsset("tiled/turnament.tmx",
                          std::string(shipped).replace(shipped.find(pattern), std::strlen(pattern), replacement));
        player.expectError(error);
        player.openMode("Turnamen");
        player.wait(2);
        EXPECT_TRUE(player.sees("Pilih Mode"));
        EXPECT_THAT(player.music(), ElementsAre("intro"));
    }
}

}  // namespace
