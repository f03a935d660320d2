/*
 * Steps a whole engine by hand to check when posted work runs, when settings reach the disk and
 * how a failure ends the run. Because frames advance by explicit calls, a check can sit exactly
 * between two of them. The pacer tests need no engine and pass in invented clock times.
 */
#include "support/engine_test.h"

#include <thread>

#include "engine/platform/errors.h"
#include "engine/platform/files.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/settings_store.h"
#include "engine/platform/system.h"

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

class EngineLifeTest : public EngineTest {
protected:
    bool isSaved() const { return std::filesystem::exists(player.dataFolder() / "settings.json"); }
};

TEST_F(EngineLifeTest, PostedWorkRunsOnTheEnginesThreadInOrderAndWaitsOutTheBackground) {
    std::vector<int> order;
    const auto here = std::this_thread::get_id();
    // Joined at once, so the three posts are queued before the first step. Work run on a wrong
    // thread would show as -1 in the order.
    std::jthread([&] {
        for (int i = 0; i < 3; ++i) post([&, i] { order.push_back(std::this_thread::get_id() == here ? i : -1); });
    }).join();

    director().stopAnimation();
    player.step();
    EXPECT_THAT(order, ElementsAre());
    director().startAnimation();
    player.step();
    EXPECT_THAT(order, ElementsAre(0, 1, 2));
}

TEST_F(EngineLifeTest, TheStoreIsCommittedAtTheEndOfAFrameAndOnGoingToTheBackground) {
    player.step();
    EXPECT_FALSE(isSaved());
    post([&] {
        settingsStore().setInt("frame", 1);
        EXPECT_FALSE(isSaved());
    });
    player.step();
    // Set between frames, so the switch to the background has to write it. The killed value has no
    // commit after it, so the restart loses it.
    settingsStore().setInt("background", 2);
    player.getEngine().enterBackground();
    settingsStore().setInt("killed", 3);

    restart();
    EXPECT_EQ(settingsStore().getInt("frame", 0), 1);
    EXPECT_EQ(settingsStore().getInt("background", 0), 2);
    EXPECT_EQ(settingsStore().getInt("killed", 0), 0);
}

TEST_F(EngineLifeTest, AFailureEndsTheRunAndNothingIsWrittenAfterIt) {
    post([] {
        settingsStore().setInt("half", 1);
        throw FatalError("broken");
    });
    Engine& running = player.getEngine();
    // The first frame runs the throwing work. The second frame, the background switch and the stop
    // must then all leave the half-made change unwritten.
    running.frame(Engine::Drawing::Skip);
    running.frame(Engine::Drawing::Skip);
    running.enterBackground();
    EXPECT_TRUE(running.hasEnded());
    EXPECT_EQ(running.getFailure(), "broken");
    player.stop();
    EXPECT_FALSE(isSaved());
}

TEST_F(EngineLifeTest, TheFirstSearchFolderWins) {
    EXPECT_THAT(files().read("config.json"), testing::HasSubstr("privacyPage"));
    player.writeAsset("config.json", "mine");
    EXPECT_EQ(files().read("config.json"), "mine");
    EXPECT_FALSE(files().exists("images"));
    EXPECT_THAT([] { files().read("gone.txt"); }, testing::ThrowsMessage<AssetError>("gone.txt: no such file"));
}

TEST(FramePacerTest, GivesSixtyStepsASecondOnAnyMonitor) {
    for (const int hertz : {24, 30, 59, 60, 75, 144, 240}) {
        const FramePacer::Clock::time_point start;
        FramePacer pacer(1.0f / 60, start);
        int steps = 0;
        for (int refresh = 0; refresh <= 100 * hertz; ++refresh) {
            // Multiplying before dividing keeps the error under a nanosecond at rates such as 59
            // Hz.
            steps += pacer.takeDueSteps(start + 1'000'000'000ns * refresh / hertz);
        }
        EXPECT_NEAR(steps, 6000, 1) << hertz << " Hz";
    }
}

TEST(FramePacerTest, CatchesUpALittleAfterAStallAndNotAtAllAfterTheBackground) {
    FramePacer::Clock::time_point now;
    FramePacer pacer(1.0f / 60, now);
    // Ten seconds owe 600 steps, but the answer is capped and the rest dropped, so asking again at
    // the same time gives 0.
    EXPECT_EQ(pacer.takeDueSteps(now += 10s), FramePacer::maxCatchUp);
    EXPECT_EQ(pacer.takeDueSteps(now), 0);
    EXPECT_GT(pacer.getNextStep(), now);
    // Restarting at the new time forgets the hour, worth 216,000 steps, and leaves one step due at
    // once.
    pacer.restart(now += 1h);
    EXPECT_EQ(pacer.takeDueSteps(now), 1);
}

}  // namespace
