#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include <AL/al.h>

#include "engine/audio/sound_file.h"
#include "engine/audio/voice.h"

namespace engine {

/// Decoded samples in OpenAL's hands.
class SoundBuffer {
public:
    SoundBuffer(const SoundFile& format, const std::vector<std::int16_t>& samples);
    ~SoundBuffer();
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

    ALuint name = 0;
    const std::int64_t frames;
    const int rate;
};

/// A voice on an OpenAL source, which it owns.
class SourceVoice : public Voice {
public:
    explicit SourceVoice(ALuint source);
    ~SourceVoice() override;
    SourceVoice(const SourceVoice&) = delete;
    SourceVoice& operator=(const SourceVoice&) = delete;

    void setRunning(bool value) override;
    void setVolume(float volume) override;

protected:
    ALint query(ALenum property) const;
    bool isStopped() const { return query(AL_SOURCE_STATE) == AL_STOPPED; }
    void playIfRunning();

    const ALuint source;

private:
    bool running = false;
};

/// Plays a sound that is decoded as a whole.
class BufferVoice final : public SourceVoice {
public:
    BufferVoice(ALuint source, const SoundBuffer& buffer, bool loop);

    void seek(double seconds) override;
    double getTime() const override;
    void update(float /*dt*/) override {}
    bool hasEnded() const override { return isStopped(); }

private:
    const SoundBuffer& buffer;
    std::int64_t soughtFrame = 0;
};

/// Decodes a long sound a little ahead of what is heard. A loop's start is queued right behind its end.
class StreamVoice final : public SourceVoice {
public:
    StreamVoice(ALuint source, SoundFile file, bool loop);
    ~StreamVoice() override;

    void seek(double seconds) override;
    double getTime() const override;
    void update(float dt) override;
    bool hasEnded() const override { return exhausted && (queue.empty() || isStopped()); }

private:
    void fill();
    void clearQueue();

    SoundFile file;
    bool loop;
    bool exhausted = false;
    std::deque<SoundBuffer> queue;
    /// The frame at the head of the queue, counting on through loops.
    std::int64_t queueStart = 0;
};

}  // namespace engine
