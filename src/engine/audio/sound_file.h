#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <sndfile.h>

namespace engine {

/// An open mono or stereo sound file, decoded a piece at a time. A frame is one sample of each channel.
class SoundFile {
public:
    /// Throws `AssetError`.
    explicit SoundFile(const std::string& name);

    int getChannels() const { return info.channels; }
    int getRate() const { return info.samplerate; }
    std::int64_t getFrames() const { return info.frames; }
    double getDuration() const { return static_cast<double>(info.frames) / info.samplerate; }

    /// The next frames, interleaved: fewer at the end of the file.
    std::vector<std::int16_t> read(std::int64_t frames);
    void seek(std::int64_t frame);

private:
    SF_INFO info{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file{nullptr, sf_close};
};

/// Limits what overshoots -1..1, as lossy codecs and loud mixes do, instead of letting it wrap around.
std::vector<std::int16_t> toSixteenBits(const std::vector<float>& samples);

}  // namespace engine
