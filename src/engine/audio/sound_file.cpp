/*
 * Opens a sound through libsndfile, turning away in the constructor what the audio code cannot
 * play, and decodes it as floats that `toSixteenBits` converts.
 */
#include "engine/audio/sound_file.h"

#include <algorithm>
#include <cstdio>

#include "engine/platform/errors.h"
#include "engine/platform/files.h"

namespace engine {

SoundFile::SoundFile(const std::string& name) {
    constexpr int maxRate = 192000;

    const std::string path = files().fullPath(name);
    if (path.empty()) throw AssetError(name, "no such file");
    file.reset(sf_open(path.c_str(), SFM_READ, &info));
    // Without a handle, libsndfile describes the last failed open.
    if (!file) throw AssetError(name, sf_strerror(nullptr));
    if (info.channels > 2) throw AssetError(name, "it is neither mono nor stereo");
    if (info.samplerate > maxRate) throw AssetError(name, "its sample rate is too high");
    // Also guarantees a duration above zero, by which `Audio` divides when it wraps a loop's time.
    if (info.frames <= 0 || info.frames == SF_COUNT_MAX) throw AssetError(name, "it is empty or cut short");
}

std::vector<std::int16_t> SoundFile::read(std::int64_t frames) {
    std::vector<float> samples(frames * info.channels);
    // Cut to what was really decoded: 600 stereo frames out of 1000 requested leave 1200 samples.
    samples.resize(std::max<sf_count_t>(sf_readf_float(file.get(), samples.data(), frames), 0) * info.channels);
    return toSixteenBits(samples);
}

void SoundFile::seek(std::int64_t frame) {
    sf_seek(file.get(), frame, SEEK_SET);
}

std::vector<std::int16_t> toSixteenBits(const std::vector<float>& samples) {
    std::vector<std::int16_t> result(samples.size());
    std::ranges::transform(samples, result.begin(), [](float sample) {
        // Clamped first, as a float beyond the range of the integer has no defined conversion. 0.5
        // becomes 16383, and 1.2 becomes 32767.
        return static_cast<std::int16_t>(32767 * std::min(1.0f, std::max(-1.0f, sample)));
    });
    return result;
}

}  // namespace engine
