#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <AL/alc.h>

#include "engine/audio/voice.h"

namespace engine {

class SoundBuffer;

/// The OpenAL device, and the voices that sound on it. It must outlive them.
class Mixer {
public:
    /// Both give null when there is no such device.
    static std::unique_ptr<Mixer> openSoundCard();
    static std::unique_ptr<Mixer> openLoopback(int rate);

    Mixer(ALCdevice* device, ALCcontext* context);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Decodes a short sound for all its plays; a long one is streamed and needs nothing. Gives the duration.
    /// Throws `AssetError`.
    double load(const std::string& path);
    /// For a loaded sound. Null when every voice is in use. Throws `AssetError`.
    std::unique_ptr<Voice> createVoice(const std::string& path, bool loop);

    /// The loopback device's next frames, as interleaved stereo.
    std::vector<std::int16_t> render(int frames);

private:
    ALCdevice* device;
    ALCcontext* context;
    std::map<std::string, std::unique_ptr<SoundBuffer>> effects;
};

}  // namespace engine
