/*
 * Drives a delayer by hand-fed time and records what it runs. Scheduled calls append letters to
 * one shared string and the listener appends names in angle brackets, so a single comparison shows
 * what ran, how often and in which order. Time passes only through the update calls in each test,
 * which makes due times exact.
 */
#include "framework/delayer.h"

#include <gtest/gtest.h>

namespace {

class DelayerTest : public testing::Test, public DelayerCallback {
protected:
    std::function<void()> note(char letter) {
        return [this, letter] { fired += letter; };
    }

    void onDelayFired(std::string name) override { fired += "<" + name + ">"; }

    std::string fired;
    Delayer delayer;
};

TEST_F(DelayerTest, ACallFiresOnceWhenItsTimeIsReached) {
    delayer.addDelay(0.5f, note('b'));
    delayer.addDelay(0, note('a'));
    delayer.update(0);
    // 0.25 and 0.5 are exact in binary, so the second step lands on the due time itself, which
    // counts as reached.
    delayer.update(0.25f);
    EXPECT_EQ(fired, "a");
    delayer.update(0.25f);
    EXPECT_EQ(fired, "ab");
    delayer.update(9);
    EXPECT_EQ(fired, "ab");
}

TEST_F(DelayerTest, CallsDueTogetherFireInTheOrderAddedAndNewOnesWait) {
    delayer.addDelay(1, [this] {
        // Scheduled before the letter is appended, yet it waits for the next pass even with no
        // delay.
        delayer.addDelay(0, note('c'));
        fired += 'a';
    });
    delayer.addDelay(0.2f, note('b'));
    delayer.update(2);
    EXPECT_EQ(fired, "ab");
    delayer.update(0);
    EXPECT_EQ(fired, "abc");
}

TEST_F(DelayerTest, ACallMayClearItsOwnDelayerAndStartOver) {
    // The 40 letters are too long for the usual in-place string buffer. Reading them after clear()
    // requires the running callable to outlive its own entry.
    delayer.addDelay(0, [this, word = std::string(40, 'a')] {
        delayer.clear();
        delayer.addDelay(0, note('c'));
        fired += word.back();
    });
    delayer.addDelay(0, note('b'));
    delayer.update(1);
    delayer.update(1);
    EXPECT_EQ(fired, "ac");
}

TEST_F(DelayerTest, AnIdReplacesOrCancelsACallEvenDuringThePass) {
    delayer.addDelay(1, note('a'), 7);
    delayer.addDelay(1, note('b'), 7);
    // Runs ahead of entry 8 in the same pass, so 'c' is cancelled although it is already due.
    delayer.addDelay(1, [this] { delayer.remove(8); });
    delayer.addDelay(1, note('c'), 8);
    delayer.remove(99);
    delayer.update(1);
    EXPECT_EQ(fired, "b");
}

TEST_F(DelayerTest, APauseHoldsAllButTheMarkedCalls) {
    delayer.addDelay(1, note('a'));
    delayer.addDelay(1, note('b'))->runWhilePaused = true;
    // Gives no time to the unmarked call, which still needs its full second afterwards.
    delayer.updateOnPause(1);
    delayer.update(0.5f);
    EXPECT_EQ(fired, "b");
    delayer.update(0.5f);
    EXPECT_EQ(fired, "ba");
}

TEST_F(DelayerTest, TheListenerHearsEachEntryBeforeItRuns) {
    Delayer heard(this);
    heard.addDelay(0, "bell");
    heard.addDelay(0, note('a'));
    heard.update(0);
    EXPECT_EQ(fired, "<bell><>a");
}

}  // namespace
