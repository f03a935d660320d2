/*
 * Plays generated tones and checks both what is heard and what is reported about the plays.
 * listen() is the clock of these tests: it mixes a span of samples and then updates the audio by
 * the same time, so sound and callbacks advance together. PlayTest covers reports, seeks and bad
 * files, also with the silent output. MixTest measures the samples themselves and so runs only
 * with the loopback output, for a short and a long sound.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int rate = Audio::loopbackRate;

/// A mono WAV file; `wave` gives the sample at a time, from -1 to 1.
std::string wav(double seconds, const std::function<double(double)>& wave) {
    const auto frames = static_cast<int>(std::lround(seconds * rate));
    const auto bytes = [](int value, int count) {
        std::string text;
        // Lowest byte first, the order that WAV files use for numbers.
        for (int i = 0; i < count; ++i) text += static_cast<char>(value >> (8 * i));
        return text;
    };
    // The size after "RIFF" counts what follows it: 36 bytes of header and 2 bytes per sample. The
    // format fields are 1 for PCM, one channel, the rate, the bytes per second, 2 bytes per frame
    // and 16 bits per sample.
    std::string file = "RIFF" + bytes(36 + 2 * frames, 4) + "WAVEfmt " + bytes(16, 4) + bytes(1, 2) + bytes(1, 2) +
                       bytes(rate, 4) + bytes(2 * rate, 4) + bytes(2, 2) + bytes(16, 2) + "data" + bytes(2 * frames, 4);
    // `wave` must stay within -1 to 1; a larger value would lose its upper bits in the two bytes
    // and come out as a different sample.
    for (int i = 0; i < frames; ++i) file += bytes(static_cast<int>(32767 * wave(double(i) / rate)), 2);
    return file;
}

double tone(double time) {
    // 100 Hz at a quarter of the full scale, a peak of about 8191. Three plays at half volume add
    // up to about 12287 and so stay clear of the 16-bit limit.
    return 0.25 * std::cos(2 * std::numbers::pi * 100 * time);
}

struct Case {
    const char* name;
    Audio::Output output;
    /// A short sound is decoded as a whole and a long one is streamed.
    float seconds;
};
const Case effect{"Effect", Audio::Output::Loopback, 1}, stream{"Stream", Audio::Output::Loopback, 3.5f};
const Case silent{"Silent", Audio::Output::Silent, 1};

class PlayTest : public EngineTest, public testing::WithParamInterface<Case> {
protected:
    PlayTest() {
        // Set before the restart, so that the restarted program's audio begins with the output of
        // this case.
        player.options.audio = GetParam().output;
        restart();
        player.writeAsset("tone.wav", wav(length, [](double time) { return tone(time); }));
    }

    /// Lets the time pass, and gives what was heard.
    std::vector<std::int16_t> listen(float seconds) {
        // The span is mixed first; update() then runs the callbacks of the plays that ended within
        // it.
        auto samples = audio().mix(static_cast<int>(std::lround(seconds * rate)));
        audio().update(seconds);
        return samples;
    }

    /// The peak over 50 ms, after the mixer's short ramp to a new volume.
    int level() {
        listen(0.05f);
        // 50 ms hold five periods of the tone, so a peak is certain to be among the samples. The
        // projection takes an int, because the absolute value of -32768 does not fit in 16 bits.
        return std::abs(std::ranges::max(listen(0.05f), {}, [](int sample) { return std::abs(sample); }));
    }

    int playAndReport(bool loop) {
        const int id = audio().play("tone.wav", loop, 1);
        // Notes the plays in the order in which they report their end, which lets a test check
        // both who reported and when.
        audio().setFinishCallback(id, [this](int which, const std::string& path) {
            finished.push_back(which);
            EXPECT_EQ(path, "tone.wav");
        });
        return id;
    }

    // Initialized before the constructor's body runs, which already needs it to write the tone.
    const float length = GetParam().seconds;
    std::vector<int> finished;
};

class MixTest : public PlayTest {};

const auto caseName = [](const auto& info) { return info.param.name; };
INSTANTIATE_TEST_SUITE_P(Audio, PlayTest, testing::Values(effect, stream, silent), caseName);
INSTANTIATE_TEST_SUITE_P(Audio, MixTest, testing::Values(effect, stream), caseName);

TEST_P(PlayTest, OnlyAPlayThatReachesItsEndReportsIt) {
    const int once = playAndReport(false);
    const int looping = playAndReport(true);
    const int stopped = playAndReport(false);
    const int paused = playAndReport(false);
    // Stops 0.1 s short of the end, so no play may have reported yet.
    listen(length - 0.1f);
    audio().stop(stopped);
    audio().pause(paused);
    EXPECT_THAT(finished, IsEmpty());

    listen(0.3f);
    EXPECT_THAT(finished, ElementsAre(once));
    EXPECT_EQ(audio().getPlays().at(0).id, looping);
    // The time is now length + 0.2, so the loop is 0.2 s into its second lap. It is the first play
    // in the list because `once` has ended.
    EXPECT_NEAR(audio().getPlays().at(0).time, 0.2, 0.01);

    audio().resume(paused);
    // The paused play had 0.1 s left, which this span covers.
    listen(0.2f);
    EXPECT_THAT(finished, ElementsAre(once, paused));
}

TEST_P(PlayTest, ASeekMovesTheEndAlsoWhilePaused) {
    const int id = playAndReport(false);
    audio().pause(id);
    audio().setCurrentTime(id, length - 0.2f);
    // Longer than the 0.2 s that remain, to show that the position stands still during the pause.
    listen(0.5f);
    EXPECT_NEAR(audio().getPlays().at(0).time, length - 0.2f, 0.01);
    audio().resume(id);
    // 0.15 of the remaining 0.2 s pass here without a report; the next 0.1 s go beyond the end.
    listen(0.15f);
    EXPECT_THAT(finished, IsEmpty());
    listen(0.1f);
    EXPECT_THAT(finished, ElementsAre(id));

    const int pastTheEnd = playAndReport(false);
    // A position far beyond the end is no error: the play ends and reports at the next update.
    audio().setCurrentTime(pastTheEnd, 1e9f);
    listen(0.05f);
    EXPECT_THAT(finished, ElementsAre(id, pastTheEnd));
}

TEST_P(PlayTest, AFinishCallbackMayStopAndStartPlays) {
    const int first = audio().play("tone.wav", false, 1);
    const int second = playAndReport(false);
    int third = Audio::noId;
    // Both plays end in the same span. The callback of the first stops the second, which must then
    // stay silent about its own end, and starts a third, whose report arrives in the second
    // listen().
    audio().setFinishCallback(first, [&](int, const std::string&) {
        audio().stop(second);
        third = playAndReport(false);
    });
    listen(length + 0.1f);
    listen(length + 0.1f);
    EXPECT_THAT(finished, ElementsAre(third));
}

TEST_P(PlayTest, ABadFileIsRefusedByName) {
    player.writeAsset("broken.ogg", "this is no sound");
    for (const std::string file : {"missing.ogg", "broken.ogg"}) {
        // Announced before the play, since the error names the file that could not be played.
        player.expectError(file);
        EXPECT_EQ(audio().play(file, false, 1), Audio::noId);
    }
}

TEST_P(MixTest, TheLevelFollowsTheVolumeWithinItsLimits) {
    // Looped, because the calls of level() take 0.1 s each and must not run into the end of the
    // sound.
    const int id = audio().play("tone.wav", true, 1);
    const int full = level();
    EXPECT_GT(full, 3000);
    // Volumes are held within 0 to 1, so 7 sounds like 1 and -1 is silent.
    for (const auto& [volume, share] : {std::pair{0.5f, 0.5}, {0.1f, 0.1}, {7, 1}, {-1, 0}}) {
        audio().setVolume(id, volume);
        EXPECT_NEAR(level(), full * share, full * 0.01) << volume;
    }
}

TEST_P(MixTest, SeveralPlaysAddUp) {
    const int first = audio().play("tone.wav", true, 0.5f);
    const int one = level();
    // level() has let 0.1 s pass, exactly ten periods of the tone, so the new plays start in step
    // with the first and the peaks add up. Out of step, the waves would partly cancel each other.
    audio().play("tone.wav", true, 0.5f);
    audio().play("tone.wav", true, 0.5f);
    EXPECT_NEAR(level(), 3 * one, one * 0.05);
    audio().stop(first);
    EXPECT_NEAR(level(), 2 * one, one * 0.05);
}

TEST_P(MixTest, APauseIsSilentAndOutlastsTheBackground) {
    const int id = audio().play("tone.wav", true, 1);
    const int full = level();
    audio().setSuspended(true);
    EXPECT_EQ(level(), 0);
    audio().setSuspended(false);
    EXPECT_NEAR(level(), full, 10);

    // Coming back from the background must not wake a play that was paused by itself; only
    // resume() does.
    audio().pause(id);
    audio().setSuspended(true);
    audio().setSuspended(false);
    EXPECT_EQ(level(), 0);
    audio().resume(id);
    EXPECT_NEAR(level(), full, 10);
}

TEST_P(MixTest, ASeekIsHeard) {
    // Silent for the first half second, so the level tells on which side of 0.5 s the play is.
    player.writeAsset("late.wav", wav(length, [](double time) { return time < 0.5 ? 0 : tone(time); }));
    const int id = audio().play("late.wav", false, 1);
    EXPECT_EQ(level(), 0);
    audio().setCurrentTime(id, 0.5f);
    EXPECT_GT(level(), 3000);
    audio().setCurrentTime(id, 0);
    EXPECT_EQ(level(), 0);
}

TEST_P(MixTest, ALoopHasNoGap) {
    audio().play("tone.wav", true, 1);
    // Drops the start, so that the ramp up to the volume is not taken for an error. The samples
    // that follow cross the joint twice.
    listen(0.1f);
    const auto samples = listen(2 * length);

    // The tone repeats every 10 ms, so one frame lost or added at the joint would put it out of step.
    constexpr std::size_t period = 2 * rate / 100;
    // Each sample is compared with the one a period earlier, on the same channel since the period
    // counts both. Lengths of 1 and 3.5 s hold 100 and 350 whole periods, so a clean joint leaves
    // no trace; the 3 steps allowed are for rounding.
    int worst = 0;
    for (std::size_t i = period; i < samples.size(); ++i) {
        worst = std::max(worst, std::abs(samples[i] - samples[i - period]));
    }
    EXPECT_LE(worst, 3);
    // Silence would also repeat perfectly, so the tone has to be audible for the comparison to
    // mean anything.
    EXPECT_GT(std::ranges::max(samples), 3000);
}

}  // namespace
