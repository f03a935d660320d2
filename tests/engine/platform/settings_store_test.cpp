/*
 * Checks that settings survive a round trip through their file, and that neither a failed write
 * nor an unreadable file loses data. Most tests open a store on a path of their own, change it,
 * commit, and then open a second store on that path to see what is really on disk. While a
 * FullDisk object is in scope, writes fail. Time passes only through the player's waits, which
 * makes the retry delays exact.
 */
#include "engine/platform/settings_store.h"

#include <climits>
#include <fstream>

#include "engine/platform/files.h"
#include "support/engine_test.h"
#include "support/full_disk.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class SettingsStoreTest : public EngineTest {
protected:
    SettingsStoreTest() { fs::create_directories(folder); }

    // Opens a fresh store, so the answer comes from the disk and not from the memory of the store
    // under test. A result of -1 means that no coins were saved.
    int savedCoins() const { return SettingsStore(path).getInt("coins", -1); }

    static void saveCoins(SettingsStore& store, int coins) {
        store.setInt("coins", coins);
        store.commit();
    }

    // The subfolder keeps these files apart from the engine's own settings, so a test can count
    // what lies in it. It must be declared before path, which is built from it.
    const fs::path folder = player.dataFolder() / "store";
    const fs::path path = folder / "settings.json";
};

TEST_F(SettingsStoreTest, EveryValueComesBackExactlyAndOnlyAsItsOwnKind) {
    // The explicit length keeps the null byte inside its text. The last text is split in two
    // because a hex escape would otherwise swallow the digits 41.
    const std::string texts[] = {"",
                                 "é \"\\\n",
                                 std::string("a\0b", 3),
                                 "\xff\xfe",
                                 "cut \xc3",
                                 "\xed\xa0\x80",
                                 "\xEF\xB7\x90"
                                 "41"};
    SettingsStore store(path);
    store.setBool("muted", true);
    store.setInt("least", INT_MIN);
    // Each text serves as key and value alike, so both go through the same escaping.
    for (const auto& text : texts) store.setString(text, text);
    store.commit();

    const SettingsStore again(path);
    EXPECT_TRUE(again.getBool("muted", false));
    EXPECT_EQ(again.getInt("least", 0), INT_MIN);
    for (const auto& text : texts) EXPECT_EQ(again.getString(text, "absent"), text);
    // A value of another kind counts as absent: the bool read as an int gives the default 7.
    EXPECT_EQ(again.getInt("muted", 7), 7);
    EXPECT_EQ(again.getString("least", "other"), "other");
}

TEST_F(SettingsStoreTest, TheFileIsWrittenOnlyByACommitAfterASet) {
    SettingsStore store(path);
    store.commit();
    store.setInt("coins", 5);
    EXPECT_FALSE(fs::exists(path));
    store.commit();
    EXPECT_EQ(savedCoins(), 5);

    // Deleting also drops the pending 6, so the commit after it has nothing to write and the file
    // does not come back.
    store.setInt("coins", 6);
    store.deleteFile();
    store.commit();
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_EQ(store.getInt("coins", 0), 0);
}

TEST_F(SettingsStoreTest, AFailedWriteKeepsTheOldFileAndTheNextSaveCatchesUp) {
    SettingsStore store(path);
    saveCoins(store, 5);

    player.expectError("cannot save " + path.string() + ": File too large");
    {
        const FullDisk full;
        saveCoins(store, 6);
        store.commit();
    }
    EXPECT_EQ(savedCoins(), 5);
    // One entry means that the failed write left no temporary file beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);

    // Nothing new is set: what the failed write held is still owed, and is tried again after a second.
    player.wait(1);
    store.commit();
    EXPECT_EQ(savedCoins(), 6);
}

TEST_F(SettingsStoreTest, WhileWritesFailEachTryWaitsTwiceAsLongAsTheLastUpToHalfAMinute) {
    player.expectError("cannot save");
    for (const auto& [failures, wait] : {std::pair{1, 1.0f}, {2, 2.0f}, {5, 16.0f}, {7, 30.0f}}) {
        SCOPED_TRACE(std::to_string(failures) + " failures");
        // The previous round's file would otherwise hide whether this round wrote too early.
        fs::remove(path);
        SettingsStore store(path);
        {
            const FullDisk full;
            saveCoins(store, failures);
            // saveCoins made the first failure, and this loop makes the others, waiting 1, 2, 4,
            // 8, 16 and then 30 seconds, because 32 is cut to 30. For five failures it waits 1, 2,
            // 4 and 8, which leaves a wait of 16 to be checked.
            for (int failure = 1; failure < failures; ++failure) {
                player.wait(std::min(float(1 << (failure - 1)), 30.0f));
                store.commit();
            }
        }
        // There is room again, but the store leaves the disk alone until its wait is over.
        player.wait(wait - 0.1f);
        store.commit();
        EXPECT_FALSE(fs::exists(path));
        player.wait(0.1f);
        store.commit();
        EXPECT_EQ(savedCoins(), failures);
    }
}

TEST_F(SettingsStoreTest, GoingToTheBackgroundWritesAtOnceWhateverTheWait) {
    player.expectError("cannot save");
    {
        const FullDisk full;
        settingsStore().setInt("coins", 7);
        player.step();
    }
    // There is room again, but the failed frame started a wait, so this frame must not write yet.
    // The background switch cannot wait, as the app may not run again.
    player.step();
    EXPECT_FALSE(fs::exists(settingsStore().getPath()));
    player.getEngine().enterBackground();
    EXPECT_EQ(SettingsStore(settingsStore().getPath()).getInt("coins", 0), 7);
}

TEST_F(SettingsStoreTest, EveryUnreadableFileIsKeptUnderANameOfItsOwn) {
    // The last number is 2 to the power of 32, too large for an int. It spoils the whole file, so
    // even the readable coins beside it give the default.
    const std::vector<std::string> damaged{"", R"({"coins": 1)", "[1]", R"({"coins": 1, "x": 4294967296})",
                                           std::string(50000, '[')};
    player.expectError(path.string());
    for (const auto& content : damaged) {
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the store opens it. It also replaces the good file of the round before.
        std::ofstream(path) << content;
        SettingsStore store(path);
        EXPECT_EQ(store.getInt("coins", 0), 0);
        saveCoins(store, 9);
        EXPECT_EQ(savedCoins(), 9);
    }

    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path() != path) kept.push_back(files().read(entry.path()));
    }
    EXPECT_THAT(kept, testing::UnorderedElementsAreArray(damaged));
}

TEST_F(SettingsStoreTest, AnUnreadableFileThatCannotBeSetAsideIsNotOverwritten) {
    // Long enough that the name has room for the temporary file's ending, but not for the one that sets it aside.
    const fs::path stuck = folder / std::string(250, 's');
    std::ofstream(stuck) << "precious";
    player.expectError(stuck.string());
    SettingsStore store(stuck);
    // The commit has to give up here, because writing would destroy the only copy of the old
    // content.
    saveCoins(store, 9);
    EXPECT_TRUE(player.logged("cannot save"));
    EXPECT_EQ(files().read(stuck), "precious");
}

}  // namespace
