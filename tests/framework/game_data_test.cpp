/*
 * Checks how saved values are encoded, cached and guarded against edits. Two objects work on the
 * same settings store: one writes straight through, the other holds its values until a flush, so
 * each can verify what the other left behind. Both report tampering to one counter. Some tests go
 * past them and read or change the raw records, whose keys are the value's name plus a short
 * suffix.
 */
#include "framework/game_data.h"

#include <climits>

#include "engine/platform/settings_store.h"
#include "support/engine_test.h"

using engine::settingsStore;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class GameDataTest : public EngineTest {
protected:
    GameDataTest() {
        for (GameData* data : {&direct, &cached}) data->setOntampered([this] { ++alarms; });
    }

    GameData direct{true};
    GameData cached{false};
    int alarms = 0;
};

// If this fails, the change would wipe every player's save.
TEST_F(GameDataTest, TheStoredRecordsNeverChange) {
    // The number is stored tripled under q (120 becomes 360), the time of writing under w and a
    // digest under e. Lists keep their text under q and their separator under dlm.
    direct.setInt("n", 120);
    EXPECT_EQ(settingsStore().getInt("nq", 0), 360);
    EXPECT_EQ(settingsStore().getInt("nw", 0), 1'700'000'000);
    EXPECT_EQ(settingsStore().getString("ne", ""), "fe48c5f83b4bdc921760b0d8ed519ede");

    direct.saveArrayInt("l", {3, 10, -2}, "|");
    EXPECT_EQ(settingsStore().getString("lq", ""), "3|10|-2");
    EXPECT_EQ(settingsStore().getInt("lw", 0), 1'700'000'000);
    EXPECT_EQ(settingsStore().getString("le", ""), "89bedd83c03aeaaf500b1533384e2ffe");
    EXPECT_EQ(settingsStore().getString("ldlm", ""), "|");
}

TEST_F(GameDataTest, CachedValuesReachTheFileOnlyWithAFlush) {
    cached.setBoolean("flag", true);
    cached.setRawInt("raw", 4);
    cached.setString("text", "halo");
    cached.setInt("number", -7);
    cached.saveArrayInt("list", {INT_MIN, 0, INT_MAX}, "<>");
    // Nothing has been flushed yet, so the direct object still gets its default.
    EXPECT_EQ(direct.getRawInt("raw", 0), 0);
    cached.flush();
    // This value comes after the flush and is dropped with the cache, so -7 is what survives the
    // restart.
    cached.setInt("number", 99);
    cached.clearCache();
    player.step();
    restart();

    for (GameData* data : {&direct, &cached}) {
        EXPECT_TRUE(data->getBoolean("flag", false));
        EXPECT_EQ(data->getRawInt("raw", 0), 4);
        EXPECT_EQ(data->getString("text", ""), "halo");
        EXPECT_EQ(data->getInt("number", 0), -7);
        EXPECT_THAT(data->getArrayInt("list"), ElementsAre(INT_MIN, 0, INT_MAX));
    }
    EXPECT_EQ(alarms, 0);
}

TEST_F(GameDataTest, WhatWasOnlyReadIsStoredTooAndEveryFlushStampsItAnew) {
    // Reading an absent key puts the default in the cache, and the flush then writes it like a
    // value that was set.
    EXPECT_EQ(cached.getInt("n", 5), 5);
    player.wait(2);
    cached.flush();
    EXPECT_EQ(direct.getInt("n", 9), 5);
    EXPECT_EQ(settingsStore().getInt("nw", 0), 1'700'000'002);
}

TEST_F(GameDataTest, AListThatIsReadAndThenChangedIsFlushedWhole) {
    direct.saveArrayInt("l", {1}, ";");
    EXPECT_THAT(cached.getArrayInt("l"), ElementsAre(1));
    // The separator changes along with the list. Text, separator and digest must reach the store
    // together, or the next read would not match.
    cached.saveArrayInt("l", {1, 2}, "|");
    player.wait(1);
    cached.flush();
    EXPECT_THAT(direct.getArrayInt("l"), ElementsAre(1, 2));
    EXPECT_EQ(alarms, 0);
}

TEST_F(GameDataTest, AnEditedNumberRaisesTheAlarmOnceAndBecomesZero) {
    direct.setInt("n", 10);
    settingsStore().setInt("nq", 3000);
    // 3000 would decode to 1000, but the digest belongs to 30. The result is 0, not the caller's
    // default of 5.
    EXPECT_EQ(cached.getInt("n", 5), 0);
    // Writes the 0 with matching records, so the direct read that follows raises no second alarm.
    cached.flush();
    EXPECT_EQ(direct.getInt("n", 5), 0);
    EXPECT_EQ(alarms, 1);
}

TEST_F(GameDataTest, AnEditedListRaisesTheAlarmButStraySeparatorsDoNot) {
    direct.saveArrayInt("l", {3, 10}, "|");
    // Empty pieces are skipped and each piece counts by its leading number, so both texts still
    // yield 3 and 10.
    for (const char* harmless : {"|3||10|", " 3x|+10"}) {
        settingsStore().setString("lq", harmless);
        EXPECT_THAT(direct.getArrayInt("l"), ElementsAre(3, 10)) << harmless;
    }
    EXPECT_EQ(alarms, 0);
    // Order, length, a piece without a number and one beyond int each break the match. 4294967296
    // is 2 to the 32nd and would wrap to 0 if it were cut to 32 bits.
    for (const char* edited : {"10|3", "3", "3|10|x", "3|10|4294967296"}) {
        settingsStore().setString("lq", edited);
        EXPECT_THAT(direct.getArrayInt("l"), IsEmpty()) << edited;
        // The exchange resets the counter, so each text is judged on its own single alarm.
        EXPECT_EQ(std::exchange(alarms, 0), 1) << edited;
    }
}

TEST_F(GameDataTest, ANumberTooLargeForItsRecordIsStoredAsTheLimit) {
    direct.setInt("rich", INT_MAX);
    direct.setInt("poor", INT_MIN);
    // 715,827,882 is INT_MAX / 3 rounded down. Tripled it gives 2,147,483,646, which still fits an
    // int.
    EXPECT_EQ(direct.getInt("rich", 0), 715'827'882);
    EXPECT_EQ(direct.getInt("poor", 0), -715'827'882);
    EXPECT_EQ(alarms, 0);
}

TEST_F(GameDataTest, AResetDeletesTheFileButNotTheCache) {
    cached.setInt("n", 3);
    cached.flush();
    player.step();
    // Proves the file was there, so its absence below is the work of the reset.
    ASSERT_TRUE(exists(settingsStore().getPath()));
    cached.reset();
    player.step();
    EXPECT_FALSE(exists(settingsStore().getPath()));
    EXPECT_EQ(cached.getInt("n", 0), 3);
}

}  // namespace
