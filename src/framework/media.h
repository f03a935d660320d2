#pragma once

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/ticker.h"

/// A sound effect that was started.
struct SoundEntry {
    std::string path;
    int audioId = -1;
};

/// A music track that is playing, fading or paused.
struct MediaEntry {
    std::string path;
    bool loop = false;
    int audioId = -1;
    /// The level of the fade, before the mute switch.
    float volume = 1;
    float targetVolume = 1;
    bool fading = false;
    /// Whether a fade to silence ends the track or pauses it.
    bool stopWhenSilent = true;
    /// Per second; negative when fading out.
    float fadeRate = 0;
};

/// Plays the sound effects of one folder and the music of another, with fades and two mute switches. Operations on
/// a track that was not started do nothing, and a fade of 0 seconds or less acts at once.
class Media {
public:
    /// Without folders, and with nothing to drive `update`.
    Media() = default;
    Media(const std::string& soundDir, const std::string& musicDir);
    virtual ~Media() = default;

    virtual void preloadSound(const std::string& name);
    virtual void preloadMusic(const std::string& name);

    /// The id of the play, or -1 when nothing was started.
    virtual int playSound(const std::string& name, float volume = 1);
    virtual void stopSound(int audioId);
    virtual void stopSound(const std::string& name);
    void stopAllSounds();
    void pauseAllSounds();
    void resumeAllSounds();

    /// Both turn a track that is fading out or paused back up, instead of starting it anew.
    virtual void playMusic(const std::string& name, bool loop);
    virtual void playMusicFade(const std::string& name, bool loop, float seconds);
    virtual void pauseMusic(const std::string& name, float seconds);
    /// Without a fade, the track goes on at the level it has.
    virtual void resumeMusic(const std::string& name, float seconds, float volume);
    virtual void stopMusic(const std::string& name);
    virtual void stopMusicFade(const std::string& name, float seconds);
    void stopAllMusic();
    MediaEntry* getPlayingMusic(const std::string& name);

    /// Muted music plays on in silence; muted sounds are not started.
    void setMusicMuted(bool muted);
    void setSoundMuted(bool muted) { soundVolume = muted ? 0 : 1; }
    void setMute(bool muted);

    /// Turns the path of a missing ".ogg" file into that of an ".mp3".
    static void checkFile(std::string& path);
    static bool isExist(const std::string& path);

    void soundFinished(int audioId);
    void musicFinished(int audioId);
    /// Advances the fades, in every frame and whatever the scene.
    void update(float dt);

private:
    MediaEntry& startMusic(const std::string& name, bool loop, float level);
    void turnUp(const std::string& name, MediaEntry& track, float rate);
    /// False when the track has ended.
    bool stepFade(MediaEntry& track, float dt);
    void reportFinish(int audioId, void (Media::*report)(int));

    std::string soundFolder;
    std::string musicFolder;
    std::list<MediaEntry> musicEntries;
    std::vector<SoundEntry> soundEntries;
    float musicVolume = 1;
    float soundVolume = 1;
    std::optional<engine::Ticker> ticker;
    /// Plays can outlast this object, so their finish reports find it through a weak pointer.
    std::shared_ptr<Media*> self = std::make_shared<Media*>(this);
};
