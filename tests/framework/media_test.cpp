/*
 * Plays sounds and music through a catalogue that maps keys to files, and checks the result in the
 * audio engine's list of current plays. The fixture writes a small catalogue as an asset and
 * builds the shared player from it; the tests then let time pass and read volume, position and
 * pause state. A second record, the names of all started sounds, tells a new start from a track
 * that merely went on.
 */
#include <set>

#include "engine/platform/errors.h"
#include "engine/platform/files.h"
#include "framework/csv_parser.h"
#include "framework/media_map.h"
#include "framework/util.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class MediaTest : public EngineTest {
protected:
    // The asset has to be written before the player is created, because creation reads it and
    // throws on a bad row. Use the returned pointer from then on, as the shared instance has
    // changed.
    MediaMap* withCatalogue(const std::string& rows) {
        player.writeAsset("test.csv", rows);
        MediaMap::create("sounds", "musics", "test.csv");
        return MediaMap::getInstance();
    }

    static Audio::Play onlyPlay() {
        const auto plays = audio().getPlays();
        EXPECT_EQ(plays.size(), 1u);
        // The expectation above does not stop the test, so at() is needed: with no play it throws
        // instead of reading past the end.
        return plays.at(0);
    }

    // Initialised after the base class, whose player it needs. A row holds a key, its files
    // separated by spaces and an optional start offset; the double space and the repeated key are
    // deliberate cases.
    MediaMap* media = withCatalogue(
        "step,step_1.ogg  step_2.ogg step_3.ogg\n"
        "late,cheers.ogg,0.5s\n"
        "late,tick.ogg\n"
        "nothing,\n"
        "intro,intro.ogg\n"
        "level,level.ogg\n"
        "jingle,level_failed.ogg\n");
};

TEST_F(MediaTest, AKeyPlaysEachOfItsFilesAndAnyOtherNameIsAFile) {
    // With an even random pick, 30 plays miss a given one of the three files about five times in a
    // million.
    for (int i = 0; i < 30; ++i) media->playSound("step");
    media->playSound("tick.ogg");
    EXPECT_EQ(media->playSound("nothing"), -1);
    EXPECT_THAT(std::set(player.sounds.begin(), player.sounds.end()),
                ElementsAre("step_1", "step_2", "step_3", "tick"));
}

TEST_F(MediaTest, TheFirstRowOfAKeyGivesItsFileAndStartOffset) {
    // Two rows share this key. The first one wins, and its "0.5s" is read as half a second.
    media->playSound("late", 0.25f);
    EXPECT_EQ(onlyPlay().path, "sounds/cheers.ogg");
    EXPECT_EQ(onlyPlay().time, 0.5f);
    EXPECT_EQ(onlyPlay().volume, 0.25f);
}

TEST_F(MediaTest, ABadOffsetFailsWithTheFileAndTheText) {
    // Drops the instance made by the fixture, so the null below shows that a failed creation
    // leaves none behind.
    restart();
    EXPECT_THAT([&] { withCatalogue(",tick.ogg,soon\n"); },
                testing::ThrowsMessage<AssetError>(testing::ContainsRegex("test.csv.*\"soon\"")));
    EXPECT_EQ(MediaMap::getInstance(), nullptr);
}

TEST_F(MediaTest, AMissingOggIsLookedForAsAnMp3) {
    // The content stays Ogg data; only the name decides whether the file is found. A missing wav
    // gets no such second look and plays as -1.
    player.writeAsset("sounds/other.mp3", files().read("sounds/tick.ogg"));
    media->playSound("other.ogg");
    EXPECT_EQ(onlyPlay().path, "sounds/other.mp3");

    player.expectError("sounds/absent.wav");
    EXPECT_EQ(media->playSound("absent.wav"), -1);
}

TEST_F(MediaTest, EveryFileOfTheShippedCatalogueIsASoundOrAMusic) {
    const CSVParser csv(files().read("soundmap.csv"));
    // Without this an empty catalogue would pass, since the loop would check nothing.
    ASSERT_GT(csv.getNumRows(), 0);
    for (int row = 0; row < csv.getNumRows(); ++row) {
        for (const std::string& file : Util::split(csv.getText(row, 1), " ")) {
            EXPECT_TRUE(Media::isExist("sounds/" + file) || Media::isExist("musics/" + file)) << file;
        }
    }
}

TEST_F(MediaTest, PreloadingReportsAMissingFileBeforeItIsPlayed) {
    media = withCatalogue("tick,tick.ogg\ngone,gone.wav\n");
    player.expectError("sounds/gone.wav");
    player.expectError("musics/gone.wav");
    media->preloadAllSounds();
    media->preloadMusic("gone");
    EXPECT_THAT(player.sounds, IsEmpty());
}

TEST_F(MediaTest, SoundsArePausedAndStoppedWithoutTouchingTheMusic) {
    media->playSound("late");
    media->playSound("late");
    const int tick = media->playSound("tick.ogg");
    media->playSound("step");
    // Stops both plays of the key, and the next line stops one play by its handle. Only "step" is
    // left, as onlyPlay() requires.
    media->stopSound("late");
    media->stopSound(tick);
    media->pauseAllSounds();
    EXPECT_TRUE(onlyPlay().paused);
    media->resumeAllSounds();
    EXPECT_FALSE(onlyPlay().paused);

    media->playMusic("intro", true);
    media->stopAllSounds();
    EXPECT_EQ(onlyPlay().path, "musics/intro.ogg");
    media->stopAllMusic();
    EXPECT_THAT(audio().getPlays(), IsEmpty());
}

TEST_F(MediaTest, MutedMusicPlaysOnInSilenceAndMutedSoundsDoNotStart) {
    media->setMute(true);
    EXPECT_EQ(media->playSound("step"), -1);
    // The fade runs on under the mute: after 1.5 seconds the one-second fade is over, so unmuting
    // gives full volume at position 1.5.
    media->playMusicFade("intro", true, 1);
    player.wait(0.5f);
    EXPECT_EQ(onlyPlay().volume, 0);
    player.wait(1);
    media->setMusicMuted(false);
    EXPECT_EQ(onlyPlay().volume, 1);
    EXPECT_NEAR(onlyPlay().time, 1.5, 0.01);
}

TEST_F(MediaTest, ATrackThatIsFadingOutIsTurnedBackUpWithoutANewStart) {
    media->playMusic("intro", true);
    media->stopMusicFade("intro", 1);
    player.wait(0.75f);
    EXPECT_NEAR(onlyPlay().volume, 0.25, 0.01);
    // Turns the running track up from where it is, at one full volume per second: 0.25 becomes 0.5
    // after a quarter of a second. The single "intro" at the end proves there was no second start.
    media->playMusic("intro", true);
    player.wait(0.25f);
    EXPECT_NEAR(onlyPlay().volume, 0.5, 0.01);
    player.wait(2);
    media->playMusic("intro", true);
    EXPECT_EQ(onlyPlay().volume, 1);
    EXPECT_THAT(player.sounds, ElementsAre("intro"));
}

TEST_F(MediaTest, APausedTrackFadesBackInWhereItStopped) {
    media->playMusic("level", true);
    // The track plays on during its one-second fade and halts at position 1, however long the
    // pause lasts.
    media->pauseMusic("level", 1);
    player.wait(3);
    EXPECT_TRUE(onlyPlay().paused);
    media->resumeMusic("level", 1, 0.8f);
    player.wait(0.5f);
    // The fade rises at full volume per second and is capped at the target, so half a second gives
    // 0.5 and not half of 0.8. The position is 1 + 0.5.
    EXPECT_NEAR(onlyPlay().volume, 0.5, 0.02);
    EXPECT_NEAR(onlyPlay().time, 1.5, 0.05);
    player.wait(1);
    EXPECT_EQ(onlyPlay().volume, 0.8f);
}

TEST_F(MediaTest, TwoTracksEndInOneFrameWhileAThirdGoesOnFadingIn) {
    for (const char* key : {"intro", "jingle"}) {
        media->playMusic(key, true);
        media->stopMusicFade(key, 1);
    }
    media->playMusicFade("level", true, 4);
    // One long step ends both fades at once, so two entries leave the list in the same pass. The
    // third must still get its share: 2 of 4 seconds is 0.5.
    media->update(2);
    EXPECT_EQ(onlyPlay().volume, 0.5f);
    EXPECT_EQ(media->getPlayingMusic("intro.ogg"), nullptr);
}

TEST_F(MediaTest, AFadeWithoutTimeActsAtOnce) {
    // Zero and negative times must both skip the gradual path. No frame passes between the calls,
    // so each effect has to be there on return.
    for (const float seconds : {0.0f, -1.0f}) {
        media->playMusicFade("intro", true, seconds);
        EXPECT_EQ(onlyPlay().volume, 1);
        media->pauseMusic("intro", seconds);
        EXPECT_TRUE(onlyPlay().paused);
        // Also wakes the track that was just paused.
        media->playMusicFade("intro", true, seconds);
        EXPECT_FALSE(onlyPlay().paused);
        media->stopMusicFade("intro", seconds);
        EXPECT_THAT(audio().getPlays(), IsEmpty());
    }
}

TEST_F(MediaTest, ATrackThatHasEndedOrWasStoppedStartsAnew) {
    media->playMusic("jingle", false);
    player.waitUntil([] { return audio().getPlays().empty(); });
    media->playMusic("jingle", false);
    media->stopMusic("jingle");
    media->playMusic("jingle", false);
    EXPECT_EQ(player.sounds.size(), 3u);
}

TEST_F(MediaTest, ASoundMayOutlastThePlayerThatStartedIt) {
    // The temporary player is destroyed at the end of this statement, while its sound goes on and
    // ends by itself.
    std::make_unique<Media>("sounds", "musics")->playSound("tick.ogg");
    EXPECT_EQ(onlyPlay().path, "sounds/tick.ogg");
    player.waitUntil([] { return audio().getPlays().empty(); });
}

}  // namespace
