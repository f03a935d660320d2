/*
 * Checks the player's saved data from two sides: through GData's getters and through the store,
 * read under literal keys. A typical test sets values, calls saveAndRestart() and compares both
 * sides afterwards. The keys are spelled out here so that changing one in GData, which would
 * orphan the values in existing files, fails a test. The last two tests change stored values
 * behind GData's back and check how it reacts.
 */
#include "core/save/g_data.h"

#include <climits>

#include "engine/platform/settings_store.h"
#include "engine/platform/system.h"
#include "support/engine_test.h"

using engine::settingsStore;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Asks for the instance at each call, so that no test carries a reference over a restart.
GData& data() {
    return *GData::getInstance();
}

class GDataTest : public EngineTest {
protected:
    // The flush has to come first: values that were set but not flushed do not outlive a restart,
    // as the test of the coins shows.
    void saveAndRestart() {
        data().flush();
        player.step();
        restart();
    }

    /// Reads the store under the keys that players' files have.
    GameData file{true};
};

TEST_F(GDataTest, ANewPlayerStartsAtLevelOneWithSoundAndWithoutCoins) {
    EXPECT_EQ(data().getLevelProgress(), 1);
    EXPECT_EQ(data().getTotalCoins(), 0);
    EXPECT_TRUE(data().isMusicOn() && data().isSoundOn());
    EXPECT_FALSE(data().isGoogleSignIn());
    EXPECT_THAT(data().getTurnamentPlayers(), IsEmpty());
}

TEST_F(GDataTest, EveryNumberSurvivesARestartUnderItsOwnKey) {
    const struct {
        const char* key;
        void (GData::*set)(int);
        int (GData::*get)();
    } numbers[] = {
        {"slp", &GData::setLevelProgress, &GData::getLevelProgress},
        {"tttnnnc", &GData::addTotalCoins, &GData::getTotalCoins},
        {"addvvttlcc", &GData::setAdvTotalScore, &GData::getAdvTotalScore},
        {"dwwlttcrkkk", &GData::setDuelTotalScore, &GData::getDuelTotalScore},
        {"ghhmttsc", &GData::setHumorTotalScore, &GData::getHumorTotalScore},
        {"445trnmmsstt6", &GData::setTurnamentState, &GData::getTurnamentState},
        {"2323mthhidd", &GData::setTurnamentMatchId, &GData::getTurnamentMatchId},
        {"trrrewwn", &GData::setTurnamentReward, &GData::getTurnamentReward},
        {"trnmmnsccoo", &GData::setTurnamentScore, &GData::getTurnamentScore},
        {"trmnpllsiwwd", &GData::setTurnamentPlayerQuestionID, &GData::getTurnamentPlayerQuestionID},
    };
    // The ten numbers get 11 to 20, each a different value, so that two of them sharing a key, or
    // a getter paired with the wrong setter, would be noticed. The second loop counts from 10
    // again and relies on the same order.
    int value = 10;
    for (const auto& number : numbers) (data().*number.set)(++value);
    saveAndRestart();

    value = 10;
    for (const auto& number : numbers) {
        EXPECT_EQ((data().*number.get)(), ++value) << number.key;
        EXPECT_EQ(file.getInt(number.key, 0), value) << number.key;
    }
}

TEST_F(GDataTest, SoDoTheSwitchesTheListsAndTheNumberedValues) {
    data().setMusicOn(false);
    data().setSoundOn(false);
    data().setGoogleSignIn(true);
    data().setAdvScore(3, 70);
    data().collectPowerUp(3, 41);
    // Collected twice on purpose: the stored list keeps duplicates and must read 41, 41.
    data().collectPowerUp(3, 41);
    data().incDuelRound();
    data().setDuelOpponent({4, 5});
    data().setHumorID(6);
    data().setHumorHelp(0, "A");
    data().setHumorHelp(1, "B");
    data().removeHumorHelp(1);
    data().setTurnamentIQ(10, 80);
    data().setTurnamentPlayers({0, 3});
    data().setTurnamentPlayerStates({1, -1});
    saveAndRestart();

    // The fallbacks here are the opposite of what is expected, so a key that was never written
    // fails as well.
    EXPECT_FALSE(file.getBoolean("music_on", true) || file.getBoolean("sound_on", true));
    EXPECT_TRUE(file.getBoolean("google", false));
    EXPECT_EQ(file.getInt("adllsck3", 0), 70);
    EXPECT_THAT(file.getArrayInt("cllpuu31233"), ElementsAre(41, 41));
    EXPECT_EQ(file.getInt("ddllrrdd2", 0), 1);
    // The pair {4, 5} is stored as one text, joined by a bar.
    EXPECT_EQ(file.getString("dopppss1q", ""), "4|5");
    EXPECT_EQ(file.getRawInt("hmrr_rreed", 0), 6);
    EXPECT_EQ(file.getString("hmpprrhllpp0", ""), "A");
    EXPECT_EQ(file.getInt("tmrnnqqqii10", 0), 80);
    EXPECT_THAT(file.getArrayInt("2323tmmnprrlyy"), ElementsAre(0, 3));
    EXPECT_THAT(file.getArrayInt("2323pllddstts"), ElementsAre(1, -1));

    // Score 4 was never set and has to read as 0 beside the stored 70 of score 3.
    EXPECT_THAT(
        (std::array{data().getAdvScore(3), data().getAdvScore(4), data().getHumorID(), data().getTurnamentIQ(10)}),
        ElementsAre(70, 0, 6, 80));
    // Joined, the two texts show at once that slot 0 kept its "A" and that the removed slot 1
    // reads as empty.
    EXPECT_EQ(data().getHumorHelp(0) + data().getHumorHelp(1), "A");
}

TEST_F(GDataTest, CoinsMayGoBelowZeroNeverWrapAndAreLostUnlessFlushed) {
    data().addTotalCoins(20);
    data().addTotalCoins(-30);
    saveAndRestart();
    data().addTotalCoins(INT_MAX);
    data().addTotalCoins(INT_MAX);
    // -10 + INT_MAX is 2147483637; adding INT_MAX again would leave the range of int, so the total
    // stops at the limit.
    EXPECT_EQ(data().getTotalCoins(), INT_MAX);
    // No flush before this restart, so the -10 saved earlier comes back.
    player.step();
    restart();
    EXPECT_EQ(data().getTotalCoins(), -10);
}

TEST_F(GDataTest, OnlyTheFirstDuelRoundFillsItsOpponentsByItself) {
    data().setDuelOpponentLost(2);
    data().setDuelOpponentLost(5);
    EXPECT_THAT(data().getDuelOpponents(), ElementsAre(1, 3, 4, 6, 7, 8, 9, 10));

    data().incDuelRound();
    // In the second round the emptied list stays empty, even over a restart, until
    // restartDuelOpponents() is called.
    for (const FriendId id : cast::opponents) data().setDuelOpponentLost(id);
    saveAndRestart();
    EXPECT_THAT(data().getDuelOpponents(), IsEmpty());
    data().restartDuelOpponents();
    EXPECT_EQ(data().getDuelOpponents().size(), 9u);
}

TEST_F(GDataTest, AMatchResultMarksThePlayersFirstSlotIfThereIsOne) {
    data().setTurnamentPlayers({7, 0, 7, 9});
    data().setTurnamentPlayerStates({0, 0, 0});
    // Player 7 stands in slots 0 and 2, and only slot 0 becomes 1. Player 0 turns slot 1 into -1.
    // Player 9 is in slot 3, for which there is no state, and player 2 is in no slot, so neither
    // changes anything.
    data().setTurnamentWin(7);
    data().setTurnamentLose(0);
    data().setTurnamentLose(9);
    data().setTurnamentLose(2);
    EXPECT_THAT(data().getTurnamentPlayerStates(), ElementsAre(1, -1, 0));
}

TEST_F(GDataTest, AnEditedPocketIsEmptiedWithoutEndingTheGame) {
    data().savePowerUps("4[10],1,3");
    saveAndRestart();
    // The sum stored beside the text counts friend numbers too: 4 + 10 + 1 + 3 = 18.
    EXPECT_EQ(file.getInt("smmpw", 0), 18);
    EXPECT_EQ(data().getPowerups(), "4[10],1,3");

    saveAndRestart();
    // Changes the text but not its sum: the numbers now make 19 against the stored 18, so the
    // getter gives an empty pocket and the next save writes that back.
    file.setString("pwu", "4[10],2,3");
    EXPECT_EQ(data().getPowerups(), "");
    saveAndRestart();
    EXPECT_EQ(file.getString("pwu", "?"), "");
    // 4294967297 is 2^32 + 1, which wraps to 1 in 32 bits; the other 1 makes it 2.
    EXPECT_EQ(GData::findSum("4294967297,1"), 2) << "the sum wraps";
}

TEST_F(GDataTest, EditedCoinsEndTheGameAndTheNextLaunchStartsAfresh) {
    data().setLevelProgress(9);
    data().addTotalCoins(5);
    saveAndRestart();
    // Writes straight to the engine's store, past GData, so that the stored values no longer
    // agree.
    settingsStore().setInt("tttnnncq", 30'000);
    player.step();

    data().setLevelProgress(10);
    // Posted rather than called directly, so that the exception comes out of player.step(), where
    // the matcher waits for it.
    engine::post([] { data().getTotalCoins(); });
    EXPECT_THAT([&] { player.step(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("integrity")));
    // Taken before the restart, so that the check below looks at the file of the session that
    // failed.
    const auto path = settingsStore().getPath();
    restart();
    EXPECT_FALSE(exists(path));
    EXPECT_EQ(data().getLevelProgress(), 1);
}

}  // namespace
