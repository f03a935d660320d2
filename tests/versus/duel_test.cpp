/*
 * Tests the computer's choice of answers on its own, then whole duels played through the screen
 * against the saved coins, opponents and round. The fixture launches the game, adds ten coins and
 * opens the duel mode; a test that needs known questions replaces the table before it starts a
 * duel. The points follow one scale: 20 for a right first answer, 10 for a right second one and 10
 * off for a miss.
 */
#include "engine/platform/random.h"
#include "support/game_test.h"
#include "support/versus_moves.h"
#include "versus/duel/duel_question.h"

using namespace versus_moves;
using engine::KeyCode;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

// The right answer's share is skill + (1 - skill) / answers left: 0.5 + 0.5 / 4 = 0.625, and with
// one wrong answer ruled out 0.5 + 0.5 / 3 = 2 / 3. The fixed seed keeps the counts the same from
// run to run.
TEST(ComputerPlayerTest, IsRightAsOftenAsItsSkillSaysAndNeverRepeatsAWrongAnswer) {
    engine::random::seed(1);
    const DatabaseEntry question{.correct = 1};
    for (const auto& [skill, ruledOut, share] :
         {std::tuple{0.0f, -1, 0.25}, {0.5f, -1, 0.625}, {0.5f, 2, 2 / 3.0}, {0.9f, -1, 0.925}}) {
        std::array<int, 4> chosen{};
        for (int i = 0; i < 10000; ++i) ++chosen[computer_player::chooseAnswer(question, skill, ruledOut)];
        EXPECT_NEAR(chosen[1] / 10000.0, share, 0.015);
        EXPECT_NEAR(chosen[0], chosen[3], 200);
        EXPECT_EQ(chosen[2] == 0, ruledOut == 2);
    }
    // With two answers and answer 1 ruled out, 0 is all that is left, even without skill.
    EXPECT_EQ(computer_player::chooseAnswer({.numAnswers = 2}, 0, 1), 0);
}

class DuelTest : public GameTest {
protected:
    static constexpr int startingCoins = 10;

    DuelTest() {
        player.launch();
        save().addTotalCoins(startingCoins);
        player.openMode("Duel");
    }

    /// With two answers, the computer cannot miss after the player has.
    void deliverQuestions(int count, const std::string& answers = "Ya,Tidak") {
        std::string table;
        for (int i = 0; i < count; ++i) table += "Soal " + std::to_string(i) + "?,1," + answers + "\n";
        bridge::addCSV(Campuran, table);
    }

    /// Gimo's and the opponent's.
    std::vector<int> points() const {
        std::vector<int> found;
        for (const engine::Node* node : player.visibleNodes()) {
            if (const auto* card = dynamic_cast<const DuelScreen::Player*>(node)) found.push_back(card->getPoint());
        }
        return found;
    }
};

TEST_F(DuelTest, TheTermsRiseForFiveRounds) {
    // Rounds must not fall from row to row, because the loop can only raise the saved one. The
    // cost is 3 + round, up to 8: round 3 gives 6, round 7 stays at 8.
    for (const auto& [round, id, cost, skill] : {std::tuple{0, 1, 3, 0.3f},
                                                 {0, 10, 3, 0.5f},
                                                 {1, 6, 4, 0.88f},
                                                 {2, 6, 5, 0.9f},
                                                 {3, 5, 6, 0.26f},
                                                 {7, 4, 8, 0.9f},
                                                 {7, 3, 8, 0.75f}}) {
        while (save().getDuelRound() < round) save().incDuelRound();
        const DuelOpponent opponent(id, true);
        EXPECT_EQ(opponent.getCost(), cost);
        EXPECT_EQ(opponent.getReward(), 2 * cost);
        EXPECT_FLOAT_EQ(opponent.getIQ(), skill);
    }
}

TEST_F(DuelTest, AWinPaysScoresAndStrikesTheOpponentOff) {
    startDuelAgainst(player, "Saprol");
    EXPECT_EQ(player.coins(), startingCoins - 3);
    player.pressKey(KeyCode::Back);
    // Drops the calls made so far, so that the exact list below starts here.
    player.hostCalls.clear();
    playDuel(player, true);
    EXPECT_THAT(player.texts(), IsSupersetOf({"Kamu Menang !!", "Score : 100", "6"}));
    player.wait(2);
    EXPECT_THAT(player.music(), ElementsAre("intro"));
    player.tap("images/share2.png");
    player.tap("Ajak Temen");
    player.tap("OK");
    EXPECT_THAT(player.hostCalls, ElementsAre("uploadScoreDuel 100", "shareLink", "showInterstitial"));
    // The event names the opponent's result: Saprol loses when the player wins.
    EXPECT_THAT(player.events, ElementsAre("duel_start_vs_Saprol", "duel_Saprol_lose", "click_share_duel"));
    // 10 - 3 for the fee + 6 for the reward = 13.
    EXPECT_EQ(player.coins(), startingCoins + 3);

    player.tap("Saprol");
    EXPECT_FALSE(player.sees("Tanding"));
    player.tap("images/leaderboard.png");
    EXPECT_EQ(player.hostCalls.back(), "showLeaderboardDuel 100");
}

TEST_F(DuelTest, ALossCostsTheFee) {
    deliverQuestions(5);
    startDuelAgainst(player, "Welas");
    playDuel(player, false);
    EXPECT_TRUE(player.sees("Kamu Kalah"));
    // Five misses at -10 each, and five second tries that bring the computer 10 each.
    EXPECT_THAT(points(), ElementsAre(-50, 50));
    player.tap("OK");
    EXPECT_EQ(player.coins(), startingCoins - 3);
    EXPECT_EQ(save().getDuelTotalScore(), 0);
    EXPECT_EQ(player.events.back(), "duel_Welas_win");
}

TEST_F(DuelTest, ADrawRefundsTheFee) {
    deliverQuestions(4);
    startDuelAgainst(player, "Saprol");
    // The player gets 2 * 20 - 2 * 10 = 20, the computer 10 for each of the two misses.
    for (const bool rightly : {true, false, true, false}) takeDuelQuestion(player, rightly);
    EXPECT_TRUE(player.sees("DRAW !!"));
    EXPECT_THAT(points(), ElementsAre(20, 20));
    player.tap("OK");
    EXPECT_EQ(player.coins(), startingCoins);
    EXPECT_EQ(save().getDuelOpponents().size(), 9);
}

TEST_F(DuelTest, HesitatingHandsTheQuestionOverAndRunningOutOfTimeIsAWrongAnswer) {
    deliverQuestions(2, "Ya");
    startDuelAgainst(player, "Saprol");
    player.wait(10.3f);
    EXPECT_TRUE(player.sees("fr_1_t.png"));
    // The question is the computer's by now, so this tap must not count: Gimo stays at 0 and the
    // computer takes the full 20.
    player.tap("Ya");
    player.waitFor("Terima", 8);
    EXPECT_THAT(points(), ElementsAre(0, 20));
    EXPECT_EQ(player.findAll("q_count_cong.png").size(), 1);

    player.tap("Terima");
    player.wait(50.3f);
    EXPECT_TRUE(player.sees("-10"));
    // The time is up, so the miss stands at -10, and the computer's second try lifts it from 20 to
    // 30.
    player.tap("Ya");
    player.waitFor("OK", 9);
    EXPECT_THAT(points(), ElementsAre(-10, 30));
}

TEST_F(DuelTest, ThePlayerGetsASecondTryWhenTheComputerIsWrong) {
    startDuelAgainst(player, "Sarmun");
    std::vector<int> before;
    do {
        // Taken anew for each question, because a computer that is right changes the points before
        // "Tolak" is offered again.
        before = points();
        player.tap("Tolak");
        player.waitUntil([&] { return mayAnswer(player) || player.sees("Tolak"); }, 9);
    } while (!mayAnswer(player));
    player.answer(true);
    player.wait(1.1f);
    EXPECT_THAT(points(), ElementsAre(before[0] + 10, before[1] - 10));
}

TEST_F(DuelTest, TheFeeIsPaidOnceAndOnlyByThoseWhoHaveIt) {
    // Leaves 2 coins, one short of the fee of 3.
    save().addTotalCoins(2 - startingCoins);
    startDuelAgainst(player, "Saprol");
    player.pressKey(KeyCode::Back);
    EXPECT_TRUE(player.sees("Pilih Lawan"));

    save().addTotalCoins(1);
    player.tap("Saprol");
    const engine::Vec2 fight = player.find("Tanding").getWorldBoundingBox().center();
    // Raw touches, since player.tap would step in between: here no frame runs between the two
    // clicks. A second payment would take the balance of 3 below 0.
    for (int click = 0; click < 2; ++click) {
        engine::director().getInput().touchDown(fight);
        engine::director().getInput().touchUp(fight);
    }
    player.step(3);
    EXPECT_EQ(player.coins(), 0);
}

TEST_F(DuelTest, BeatingAllNineOpensTheNextRoundAtHigherStakes) {
    deliverQuestions(1);
    for (const FriendId id : cast::opponents) {
        EXPECT_FALSE(player.sees("Putaran Selanjutnya"));
        startDuelAgainst(player, cast::name(id));
        playDuel(player, true);
        player.tap("OK");
    }
    EXPECT_EQ(player.findAll("images/cross.png").size(), 9);
    player.tap("Putaran Selanjutnya");
    EXPECT_EQ(player.events.back(), "duel_start_round_1");
    EXPECT_EQ(player.findAll("4").size(), 9);
    // Each win nets 6 - 3 = 3 coins, so nine bring 27, and opening the next round costs nothing.
    EXPECT_EQ(player.coins(), startingCoins + 27);
}

TEST_F(DuelTest, QuestionsWithoutAnswersAreLeftOutAndNoneAtAllIsADraw) {
    deliverQuestions(5, "");
    startDuelAgainst(player, "Saprol");
    player.wait(15);
    EXPECT_TRUE(player.sees("DRAW !!"));
    player.tap("OK");
    EXPECT_EQ(player.coins(), startingCoins);
}

}  // namespace
