/*
 * Starts sounds and music through the audio engine and lists what it has started, so that it can
 * be found again by name or id. Music has a level of its own, which is multiplied by the mute
 * switch before it reaches the engine. Fades only set a rate and a target; the ticker's `update`
 * then moves the level through `stepFade`, which pauses or stops a track that has faded to
 * silence. Finish reports from the engine take ended plays off the lists.
 */
#include "framework/media.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/platform/files.h"

using engine::audio;

namespace {

std::string checked(std::string path) {
    Media::checkFile(path);
    return path;
}

// Needs `seconds` above 0, which both callers check. The rate is meant for the full range, so a
// track at level 0.5 faded over 2 seconds is silent after 1.
void fadeOut(MediaEntry& track, float seconds, bool stopWhenSilent) {
    track.fading = true;
    track.stopWhenSilent = stopWhenSilent;
    track.fadeRate = -1 / seconds;
}

}  // namespace

Media::Media(const std::string& soundDir, const std::string& musicDir)
    : soundFolder(soundDir + "/"), musicFolder(musicDir + "/"), ticker([this](float dt) { update(dt); }) {}

void Media::preloadSound(const std::string& name) {
    audio().preload(checked(soundFolder + name));
}

void Media::preloadMusic(const std::string& name) {
    audio().preload(checked(musicFolder + name));
}

int Media::playSound(const std::string& name, float volume) {
    if (name.empty() || soundVolume == 0) return engine::Audio::noId;
    const std::string path = checked(soundFolder + name);
    const int audioId = audio().play(path, false, volume * soundVolume);
    // Listed before the finish report is set up, so that `soundFinished` can find it.
    soundEntries.push_back({path, audioId});
    reportFinish(audioId, &Media::soundFinished);
    return audioId;
}

void Media::stopSound(int audioId) {
    audio().stop(audioId);
}

void Media::stopSound(const std::string& name) {
    const std::string path = soundFolder + name;
    for (const SoundEntry& sound : soundEntries) {
        if (sound.path == path) audio().stop(sound.audioId);
    }
    std::erase_if(soundEntries, [&](const SoundEntry& sound) { return sound.path == path; });
}

void Media::stopAllSounds() {
    for (const SoundEntry& sound : soundEntries) audio().stop(sound.audioId);
    soundEntries.clear();
}

void Media::pauseAllSounds() {
    for (const SoundEntry& sound : soundEntries) audio().pause(sound.audioId);
}

void Media::resumeAllSounds() {
    for (const SoundEntry& sound : soundEntries) audio().resume(sound.audioId);
}

void Media::playMusic(const std::string& name, bool loop) {
    if (MediaEntry* track = getPlayingMusic(name)) return turnUp(name, *track, 1);
    startMusic(name, loop, 1);
}

void Media::playMusicFade(const std::string& name, bool loop, float seconds) {
    MediaEntry* track = getPlayingMusic(name);
    if (seconds <= 0) {
        if (!track) track = &startMusic(name, loop, 1);
        // Ends a fade in progress, which would otherwise go on moving the level.
        track->fading = false;
        track->volume = 1;
        audio().setVolume(track->audioId, musicVolume);
        audio().resume(track->audioId);
    } else if (track) {
        turnUp(name, *track, 1 / seconds);
    } else {
        track = &startMusic(name, loop, 0);
        track->fading = true;
        track->fadeRate = 1 / seconds;
        update(0);
    }
}

MediaEntry& Media::startMusic(const std::string& name, bool loop, float level) {
    const std::string path = checked(musicFolder + name);
    const int audioId = audio().play(path, loop, level * musicVolume);
    // A looping track has no end to report; it stays listed until it is stopped.
    if (!loop) reportFinish(audioId, &Media::musicFinished);
    // A `std::list` keeps its elements in place, so pointers from `getPlayingMusic` survive while
    // other tracks come and go.
    return musicEntries.emplace_back(MediaEntry{.path = path, .loop = loop, .audioId = audioId, .volume = level});
}

// A steady or paused track is resumed with a short fade to full level, one that is fading out
// turns around at the level it has reached, and one that is fading in is left alone. From level
// 0.4 at rate 1, the way back up takes 0.6 seconds.
void Media::turnUp(const std::string& name, MediaEntry& track, float rate) {
    if (!track.fading) {
        resumeMusic(name, 0.1f, 1);
    } else if (track.fadeRate <= 0) {
        track.targetVolume = 1;
        track.fadeRate = rate;
    }
}

void Media::pauseMusic(const std::string& name, float seconds) {
    MediaEntry* track = getPlayingMusic(name);
    if (!track) return;
    if (seconds <= 0) return audio().pause(track->audioId);
    fadeOut(*track, seconds, false);
}

void Media::resumeMusic(const std::string& name, float seconds, float volume) {
    MediaEntry* track = getPlayingMusic(name);
    if (!track) return;
    audio().resume(track->audioId);
    if (seconds <= 0) return;
    track->fading = true;
    track->targetVolume = volume;
    track->fadeRate = 1 / seconds;
}

void Media::stopMusic(const std::string& name) {
    const MediaEntry* track = getPlayingMusic(name);
    if (!track) return;
    audio().stop(track->audioId);
    musicEntries.remove_if([&](const MediaEntry& entry) { return &entry == track; });
}

void Media::stopMusicFade(const std::string& name, float seconds) {
    // Qualified, so that an override cannot translate the name a second time.
    if (seconds <= 0) return Media::stopMusic(name);
    if (MediaEntry* track = getPlayingMusic(name)) fadeOut(*track, seconds, true);
}

void Media::stopAllMusic() {
    for (const MediaEntry& track : musicEntries) audio().stop(track.audioId);
    musicEntries.clear();
}

MediaEntry* Media::getPlayingMusic(const std::string& name) {
    // The path gets the same fallback as in `startMusic`; otherwise a track started as ".mp3" for
    // want of its ".ogg" would not be found.
    const auto found = std::ranges::find(musicEntries, checked(musicFolder + name), &MediaEntry::path);
    return found == musicEntries.end() ? nullptr : &*found;
}

void Media::setMusicMuted(bool muted) {
    musicVolume = muted ? 0 : 1;
    for (const MediaEntry& track : musicEntries) {
        // A fading track is left out because its next step applies the switch.
        if (!track.fading) audio().setVolume(track.audioId, musicVolume);
    }
}

void Media::setMute(bool muted) {
    setMusicMuted(muted);
    setSoundMuted(muted);
}

void Media::checkFile(std::string& path) {
    if (!isExist(path) && path.ends_with(".ogg")) path.replace(path.rfind('.'), std::string::npos, ".mp3");
}

bool Media::isExist(const std::string& path) {
    return engine::files().exists(path);
}

void Media::reportFinish(int audioId, void (Media::*report)(int)) {
    audio().setFinishCallback(audioId, [weak = std::weak_ptr(self), report](int finishedId, const std::string&) {
        // `media` points to a `Media*`, and `std::invoke` accepts that plain pointer as the
        // object.
        if (const auto media = weak.lock()) std::invoke(report, *media, finishedId);
    });
}

void Media::soundFinished(int audioId) {
    const auto find = [&] { return std::ranges::find(soundEntries, audioId, &SoundEntry::audioId); };
    if (const auto found = find(); found != soundEntries.end()) soundEntries.erase(found);
    // While another entry has the same id, the audio is not stopped.
    if (find() == soundEntries.end()) audio().stop(audioId);
}

void Media::musicFinished(int audioId) {
    const auto found = std::ranges::find(musicEntries, audioId, &MediaEntry::audioId);
    if (found != musicEntries.end()) musicEntries.erase(found);
}

void Media::update(float dt) {
    for (auto track = musicEntries.begin(); track != musicEntries.end();) {
        // `erase` gives the next element, so the loop goes on correctly after a track has ended.
        track = stepFade(*track, dt) ? std::next(track) : musicEntries.erase(track);
    }
}

bool Media::stepFade(MediaEntry& track, float dt) {
    if (!track.fading) return true;
    // Rate times seconds: at 0.5 per second, a frame of 0.02 seconds adds 0.01.
    track.volume = std::fma(track.fadeRate, dt, track.volume);

    if (track.fadeRate < 0 && track.volume <= 0) {
        track.fading = false;
        if (track.stopWhenSilent) {
            audio().stop(track.audioId);
            return false;
        }
        audio().pause(track.audioId);
        return true;
    }
    // A target below the present level is met here too, so the level drops to it in one step.
    if (track.fadeRate >= 0 && track.volume >= track.targetVolume) {
        track.volume = track.targetVolume;
        track.fading = false;
    }
    audio().setVolume(track.audioId, track.volume * musicVolume);
    return true;
}
