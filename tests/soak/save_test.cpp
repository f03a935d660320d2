/*
 * Breaks saving in three ways, by killing the process, by capping the file size and by taking away
 * write permission, then restarts the engine and checks which save survived. A save puts one
 * number into several values and a load compares them, so a mix fails. The constructor saves 1,
 * the old save that the last two tests expect to find again.
 */
#include <csignal>
#include <random>

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/save/g_data.h"
#include "engine/platform/settings_store.h"
#include "soak/soak.h"
#include "support/player.h"

namespace fs = std::filesystem;

namespace {

/// Every save sets several protected values to one number, so that a mix of two saves would show.
class SaveSoak : public testing::Test {
protected:
    void saveNumber(int number) {
        GData* data = GData::getInstance();
        data->addTotalCoins(number - data->getTotalCoins());
        data->setAdvTotalScore(number);
        // The list changes in length as well as content: 12 gives three entries of 12, 13 gives
        // four of 13.
        data->setTurnamentPlayers(std::vector(1 + number % 10, number));
        data->flush();
        player.step();
    }

    /// As the next launch finds it. A failed integrity check throws.
    int loadNumber() {
        player.stop();
        player.start();
        GData* data = GData::getInstance();
        const int number = data->getTotalCoins();
        EXPECT_EQ(data->getAdvTotalScore(), number);
        EXPECT_EQ(data->getTurnamentPlayers(), std::vector(1 + number % 10, number));
        return number;
    }

    SaveSoak() {
        player.start();
        saveNumber(1);
    }

    Player player;
};

TEST_F(SaveSoak, AKillLeavesTheSaveFromBeforeOrAfter) {
    // The mapping stays shared after the fork; with an ordinary variable the parent would never
    // see the child's progress.
    auto* finished = static_cast<volatile int*>(
        mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    std::mt19937 dice(1);
    int number = 1;
    for (int kill = 0; kill < soakSize(40, 1000); ++kill) {
        *finished = number;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int next = number + 1;; ++next) {
                saveNumber(next);
                *finished = next;
            }
        }
        // Waits about ten seconds at most for the first finished save; the random delay after it
        // moves the kill to differing points of later saves.
        for (int waited = 0; *finished == number && waited < 100'000; ++waited) usleep(100);
        usleep(dice() % 4000);
        ::kill(child, SIGKILL);
        // Once the child is reaped, nothing changes the counter or the save while they are read.
        waitpid(child, nullptr, 0);

        const int acknowledged = *finished;
        ASSERT_GT(acknowledged, number) << "the child saved nothing";
        number = loadNumber();
        // The kill may fall between the write to disk and the note of it: with 7 acknowledged, 8
        // may already be saved, but 6 would be a lost save.
        ASSERT_THAT(number, testing::AnyOf(acknowledged, acknowledged + 1)) << "kill " << kill;
    }
    EXPECT_LE(std::distance(fs::directory_iterator(player.dataFolder()), {}), 2) << "temporary files pile up";
}

TEST_F(SaveSoak, AFullDiskKeepsTheOldSaveUntilThereIsRoom) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // By default this signal ends the process; ignored, it lets the write fail with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    player.expectError("settings.json: File too large");
    for (const rlim_t room : {0, 1, 100}) {
        const rlimit tight{room, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
        saveNumber(2);
        setrlimit(RLIMIT_FSIZE, &usual);
        EXPECT_EQ(loadNumber(), 1);
    }
    saveNumber(3);
    EXPECT_EQ(loadNumber(), 3);
}

TEST_F(SaveSoak, AReadOnlyFolderKeepsTheOldSaveAndASecondLaterTheStoreTriesAgain) {
    // Permissions do not bind root, so root takes the part of nobody.
    constexpr uid_t nobody = 65534;
    const bool isRoot = geteuid() == 0;
    // mkdtemp makes a folder that only its owner may enter, so nobody needs this to reach the data
    // folder inside.
    fs::permissions(player.dataFolder().parent_path(), fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(player.dataFolder(), fs::perms::owner_write, fs::perm_options::remove);
    player.expectError("settings.json: Permission denied");
    ASSERT_TRUE(!isRoot || seteuid(nobody) == 0);
    saveNumber(2);
    ASSERT_TRUE(!isRoot || seteuid(0) == 0);
    // A separate store shows what is on disk, while the running game already holds 2.
    EXPECT_EQ(engine::SettingsStore(player.dataFolder() / "settings.json").getString("2323tmmnprrlyyq", ""), "1|1");

    fs::permissions(player.dataFolder(), fs::perms::owner_write, fs::perm_options::add);
    GData::getInstance()->getTotalCoins();
    GData::getInstance()->flush();
    player.wait(1);
    EXPECT_EQ(loadNumber(), 2);
}

}  // namespace
