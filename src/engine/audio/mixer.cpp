#include "engine/audio/mixer.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/source_voice.h"
#include "engine/platform/errors.h"

namespace engine {
namespace {

/// Anything longer is streamed, as decoding it in one go would hold up a frame.
constexpr double longestEffect = 3;

/// OpenAL and the sound systems that it probes complain straight to stderr about each one that is absent.
class MutedStderr {
public:
    MutedStderr() {
        std::fflush(stderr);
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        original = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (original >= 0) ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
    ~MutedStderr() {
        if (original < 0) return;
        std::fflush(stderr);
        ::dup2(original, STDERR_FILENO);
        ::close(original);
    }
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;

private:
    int original = -1;
};

template <class OpenDevice>
std::unique_ptr<Mixer> open(OpenDevice openDevice, std::vector<ALCint> attributes) {
    // The mixing thread would go on reporting after stderr is back.
    ::setenv("ALSOFT_LOGLEVEL", "0", 0);
    const MutedStderr muted;
    ALCdevice* device = openDevice(nullptr);
    if (!device) return nullptr;

    // The game's sounds are finished mixes: placing them around the listener's head would only colour them.
    attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<Mixer>(device, context);
}

}  // namespace

std::unique_ptr<Mixer> Mixer::openSoundCard() {
    return open(alcOpenDevice, {});
}

std::unique_ptr<Mixer> Mixer::openLoopback(int rate) {
    return open(alcLoopbackOpenDeviceSOFT,
                {ALC_FREQUENCY, rate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
}

Mixer::Mixer(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
    alcMakeContextCurrent(context);
}

Mixer::~Mixer() {
    effects.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

double Mixer::load(const std::string& path) {
    SoundFile file(path);
    if (file.getDuration() <= longestEffect) {
        const auto samples = file.read(file.getFrames());
        if (samples.empty()) throw AssetError(path, "it cannot be decoded");
        effects.emplace(path, std::make_unique<SoundBuffer>(file, samples));
    }
    return file.getDuration();
}

std::unique_ptr<Voice> Mixer::createVoice(const std::string& path, bool loop) {
    const auto effect = effects.find(path);
    std::optional<SoundFile> stream;
    if (effect == effects.end()) stream.emplace(path);

    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) return nullptr;
    if (stream) return std::make_unique<StreamVoice>(source, std::move(*stream), loop);
    return std::make_unique<BufferVoice>(source, *effect->second, loop);
}

std::vector<std::int16_t> Mixer::render(int frames) {
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    alcRenderSamplesSOFT(device, samples.data(), frames);
    return toSixteenBits(samples);
}

}  // namespace engine
