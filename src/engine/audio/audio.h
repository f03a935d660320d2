#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// The mixer: any number of effects and musics at once, each play named by an id. Calls with an id that is not
/// playing do nothing.
class Audio {
public:
    enum class Output {
        Device,    ///< The sound card; `Silent` after one warning when there is none.
        Loopback,  ///< Mixed into memory, for `mix`.
        Silent     ///< Nothing is mixed, but plays still last as long as their files.
    };
    using FinishCallback = std::function<void(int id, const std::string& path)>;

    static constexpr int noId = -1;

    explicit Audio(Output output);
    ~Audio();

    /// The id of the new play, or `noId` (with an error in the log) for a missing or unreadable file.
    int play(const std::string& path, bool loop, float volume);
    void preload(const std::string& path);
    void stop(int id);
    void pause(int id);
    void resume(int id);
    /// Limited to 0..1.
    void setVolume(int id, float volume);
    void setCurrentTime(int id, float seconds);
    /// Called from `update` when the play reaches its end; not when it is stopped.
    void setFinishCallback(int id, FinishCallback callback);

    /// Holds every play while the application is in the background, whatever `pause` and `resume` said.
    void setSuspended(bool suspended);
    /// Feeds the streams and reports the plays that have ended. The engine calls it every frame.
    void update(float dt);

    struct Play {
        int id;
        std::string path;
        bool loop;
        bool paused;
        float volume;
        float time;
    };
    /// What is playing or paused now, oldest first.
    std::vector<Play> getPlays() const;
    /// Told of every play that starts.
    void setPlayObserver(std::function<void(const Play&)> observer);

    static constexpr int loopbackRate = 44100;
    /// With `Output::Loopback`: the next `frames` of the real mix, as interleaved stereo.
    std::vector<std::int16_t> mix(int frames);

private:
    struct State;
    std::unique_ptr<State> state;
};

Audio& audio();

}  // namespace engine
