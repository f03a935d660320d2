/*
 * Keeps a table of plays by id, each with its settings and a `Voice` that makes the sound or,
 * without a mixer, merely counts its time. `play` loads the file, creates the voice and starts it;
 * `update` then advances the running voices and hands finished ones to their callbacks. A voice
 * runs only while its play is not paused and the whole is not suspended, and both switches go
 * through `State::runs`.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_file.h"
#include "engine/platform/errors.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

constexpr std::string_view tag = "audio";

/// Only keeps the time, so that the game hears of the end as it would with sound.
class SilentVoice final : public Voice {
public:
    SilentVoice(double duration, bool loop) : duration(duration), loop(loop) {}

    // Nothing to hold here: `updateVoices` skips a play that is not running, so its time stands
    // still.
    void setRunning(bool /*running*/) override {}
    void setVolume(float /*volume*/) override {}
    void seek(double seconds) override { time = seconds; }
    // A loop's time wraps: 5 seconds into a sound of 2 gives 1.
    double getTime() const override { return loop ? std::fmod(time, duration) : time; }
    void update(float dt) override { time += dt; }
    bool hasEnded() const override { return !loop && time >= duration; }

private:
    double duration;
    bool loop;
    double time = 0;
};

struct Playing {
    Audio::Play play;
    double duration;
    std::unique_ptr<Voice> voice;
    Audio::FinishCallback onFinish;
};

}  // namespace

struct Audio::State {
    Playing* find(int id) {
        const auto found = plays.find(id);
        return found == plays.end() ? nullptr : &found->second;
    }

    /// Gives the sound's duration. Throws `AssetError`.
    double load(const std::string& path) {
        // The flag is cleared before the attempt, so a missing sound card is looked for, and
        // warned about, only once.
        if (std::exchange(wantsSoundCard, false)) open(Mixer::openSoundCard());
        if (const auto known = durations.find(path); known != durations.end()) return known->second;
        const double duration = mixer ? mixer->load(path) : SoundFile(path).getDuration();
        // Only a success is remembered. A file that failed is tried and reported again at its next
        // use.
        return durations[path] = duration;
    }

    void open(std::unique_ptr<Mixer> opened) {
        mixer = std::move(opened);
        if (!mixer) log::warning(tag, "no sound device; the game runs silent");
    }

    bool runs(const Playing& playing) const { return !suspended && !playing.play.paused; }

    void setPaused(int id, bool paused) {
        if (Playing* playing = find(id)) {
            // The wish is stored even while suspended, and takes effect when `setSuspended(false)`
            // recomputes every voice.
            playing->play.paused = paused;
            playing->voice->setRunning(runs(*playing));
        }
    }

    void updateVoices(float dt) {
        for (auto& [id, playing] : plays) {
            if (runs(playing)) playing.voice->update(dt);
        }
    }

    /// Null when silent.
    std::unique_ptr<Mixer> mixer;
    /// It is opened for the first sound, so that the first frame does not wait for it.
    bool wantsSoundCard = false;
    bool loopback = false;
    std::map<std::string, double> durations;
    // Declared after `mixer` and so destroyed before it, since a mixer must outlive its voices.
    std::map<int, Playing> plays;
    int nextId = 0;
    bool suspended = false;
    std::function<void(const Play&)> observer;
};

Audio::Audio(Output output) : state(std::make_unique<State>()) {
    state->wantsSoundCard = output == Output::Device;
    if (output == Output::Loopback) state->open(Mixer::openLoopback(loopbackRate));
    // Stays false when the loopback device could not be opened, and `mix` then returns nothing.
    state->loopback = state->mixer != nullptr;
}

Audio::~Audio() = default;

int Audio::play(const std::string& path, bool loop, float volume) {
    // The id is only taken for good once the voice exists, so a failed play uses up none.
    Playing playing{.play = {.id = state->nextId, .path = path, .loop = loop}};
    try {
        playing.duration = state->load(path);
        playing.voice = state->mixer ? state->mixer->createVoice(path, loop)
                                     : std::make_unique<SilentVoice>(playing.duration, loop);
    } catch (const AssetError& error) {
        error.report();
        return noId;
    }
    if (!playing.voice) {
        log::warning(tag, "too many sounds at once; dropping " + path);
        return noId;
    }

    const int id = state->nextId++;
    const Play& started = state->plays.emplace(id, std::move(playing)).first->second.play;
    // The volume is set before the voice starts, so that no moment sounds at another level.
    setVolume(id, volume);
    resume(id);
    // The observer gets a copy, because it may stop this very play and so destroy `started`.
    if (state->observer) state->observer(Play(started));
    return id;
}

void Audio::preload(const std::string& path) {
    try {
        state->load(path);
    } catch (const AssetError& error) {
        error.report();
    }
}

void Audio::stop(int id) {
    // Destroys the voice together with its callback, which is why a stopped play reports no end.
    state->plays.erase(id);
}

void Audio::pause(int id) {
    state->setPaused(id, true);
}

void Audio::resume(int id) {
    state->setPaused(id, false);
}

void Audio::setVolume(int id, float volume) {
    if (Playing* playing = state->find(id)) {
        // The comparison also turns NaN into 0; 1.5 becomes 1.
        playing->play.volume = volume > 0 ? std::min(volume, 1.0f) : 0;
        playing->voice->setVolume(playing->play.volume);
    }
}

void Audio::setCurrentTime(int id, float seconds) {
    Playing* playing = state->find(id);
    // An infinite time would come out of `fmod` as NaN.
    if (!playing || !std::isfinite(seconds)) return;
    const double time = std::max(seconds, 0.0f);
    // For a sound of 2 seconds, 5 becomes 1 in a loop and 2, the very end, otherwise.
    playing->voice->seek(playing->play.loop ? std::fmod(time, playing->duration) : std::min(time, playing->duration));
}

void Audio::setFinishCallback(int id, FinishCallback callback) {
    if (Playing* playing = state->find(id)) playing->onFinish = std::move(callback);
}

void Audio::setSuspended(bool suspended) {
    state->suspended = suspended;
    for (auto& [id, playing] : state->plays) playing.voice->setRunning(state->runs(playing));
}

void Audio::update(float dt) {
    state->updateVoices(dt);

    std::vector<int> ended;
    for (const auto& [id, playing] : state->plays) {
        if (state->runs(playing) && playing.voice->hasEnded()) ended.push_back(id);
    }
    // A callback may start and stop other plays, these among them.
    for (const int id : ended) {
        // The play leaves the table before its callback runs, so its id already counts as not
        // playing, while the extracted node keeps callback and path alive during the call. The
        // node is empty if an earlier callback stopped this play.
        const auto taken = state->plays.extract(id);
        if (taken && taken.mapped().onFinish) taken.mapped().onFinish(id, taken.mapped().play.path);
    }
}

std::vector<Audio::Play> Audio::getPlays() const {
    std::vector<Play> plays;
    for (const auto& [id, playing] : state->plays) {
        plays.push_back(playing.play);
        // The stored `time` is not kept up to date; the voice is asked for it here.
        plays.back().time = static_cast<float>(playing.voice->getTime());
    }
    return plays;
}

void Audio::setPlayObserver(std::function<void(const Play&)> observer) {
    state->observer = std::move(observer);
}

std::vector<std::int16_t> Audio::mix(int frames) {
    constexpr int framesPerUpdate = loopbackRate / 60;

    std::vector<std::int16_t> samples;
    // Rendered in pieces of a 60th of a second, 735 frames, so that the voices are updated in
    // between as in a running game: 2000 frames come as 735, 735 and 530.
    for (int left = frames; state->loopback && left > 0; left -= framesPerUpdate) {
        const auto piece = state->mixer->render(std::min(left, framesPerUpdate));
        samples.insert(samples.end(), piece.begin(), piece.end());
        // Zero, because the passing of time and the reporting of ends belong to `update`.
        state->updateVoices(0);
    }
    return samples;
}

}  // namespace engine
