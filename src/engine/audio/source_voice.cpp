/*
 * Plays sounds through OpenAL sources, either from one buffer that holds the whole sound or from a
 * queue of short pieces decoded on the way. The base class owns the source and remembers whether
 * the voice should run, so that a seek restarts only a running voice. A streamed voice fills its
 * queue when it is built and after a seek. Its update then drops the pieces that were heard and
 * decodes new ones, so it must be called often enough to keep the queue from running dry.
 */
#include "engine/audio/source_voice.h"

#include <algorithm>

namespace engine {
namespace {

// A stream starts on a third of a second and grows to over a second, so that neither its start nor any one frame
// has much to decode, and a stalled frame is still not heard.
constexpr int piecesPerSecond = 24;
constexpr std::size_t minPieces = 8;
constexpr std::size_t maxPieces = 32;

}  // namespace

SoundBuffer::SoundBuffer(const SoundFile& format, const std::vector<std::int16_t>& samples)
    : frames(std::ssize(samples) / format.getChannels()), rate(format.getRate()) {
    alGenBuffers(1, &name);
    // OpenAL copies the samples here, so the vector may go once the constructor returns.
    alBufferData(name, format.getChannels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), rate);
}

SoundBuffer::~SoundBuffer() {
    alDeleteBuffers(1, &name);
}

SourceVoice::SourceVoice(ALuint source) : source(source) {}

SourceVoice::~SourceVoice() {
    alDeleteSources(1, &source);
}

void SourceVoice::setRunning(bool value) {
    if (running == value) return;
    running = value;
    if (!running) {
        alSourcePause(source);
    } else if (!isStopped()) {  // Playing a source that has just ended would start it over.
        alSourcePlay(source);
    }
}

void SourceVoice::setVolume(float volume) {
    alSourcef(source, AL_GAIN, volume);
}

ALint SourceVoice::query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

void SourceVoice::playIfRunning() {
    if (running) alSourcePlay(source);
}

BufferVoice::BufferVoice(ALuint source, const SoundBuffer& buffer, bool loop) : SourceVoice(source), buffer(buffer) {
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer.name));
    alSourcei(source, AL_LOOPING, loop);
}

void BufferVoice::seek(double seconds) {
    // Seeking to the full duration would land one past the last frame: at 48000 frames and a rate
    // of 48000, 1.0 s gives 48000 and is held to 47999.
    const auto frame = std::min(static_cast<std::int64_t>(seconds * buffer.rate), buffer.frames - 1);
    // Rewinding puts the source in its initial state, even if it had ended, and getTime then
    // answers with the sought frame until it plays.
    alSourceRewind(source);
    alSourcei(source, AL_SAMPLE_OFFSET, static_cast<ALint>(frame));
    soughtFrame = frame;
    playIfRunning();
}

double BufferVoice::getTime() const {
    // A source that has not played since a seek does not tell its offset.
    const bool waiting = query(AL_SOURCE_STATE) == AL_INITIAL;
    const std::int64_t frame = isStopped() ? buffer.frames : waiting ? soughtFrame : query(AL_SAMPLE_OFFSET);
    return static_cast<double>(frame) / buffer.rate;
}

StreamVoice::StreamVoice(ALuint source, SoundFile file, bool loop)
    : SourceVoice(source), file(std::move(file)), loop(loop) {
    fill();
}

StreamVoice::~StreamVoice() {
    // OpenAL refuses to delete a buffer that is attached to a source, and the queue's buffers go
    // before the base class deletes the source.
    clearQueue();
}

void StreamVoice::seek(double seconds) {
    clearQueue();
    queueStart = std::min(static_cast<std::int64_t>(seconds * file.getRate()), file.getFrames() - 1);
    file.seek(queueStart);
    exhausted = false;
    fill();
    playIfRunning();
}

double StreamVoice::getTime() const {
    if (hasEnded()) return file.getDuration();
    // OpenAL counts the offset from the head of the queue. With 100000 frames in the file, a head
    // at 90000 and an offset of 15000, the sum 105000 gives frame 5000 of the next round.
    return static_cast<double>((queueStart + query(AL_SAMPLE_OFFSET)) % file.getFrames()) / file.getRate();
}

void StreamVoice::update(float /*dt*/) {
    // A source that used up its queue stops by itself and does not resume when more is queued, so
    // it is played again below.
    const bool ranDry = isStopped();
    for (int played = query(AL_BUFFERS_PROCESSED); played > 0 && !queue.empty(); --played) {
        ALuint name = 0;
        alSourceUnqueueBuffers(source, 1, &name);
        // The offset falls by the frames of the piece taken off, so adding them here keeps getTime
        // steady.
        queueStart += queue.front().frames;
        queue.pop_front();
    }
    fill();
    if (ranDry && !queue.empty()) playIfRunning();
}

void StreamVoice::fill() {
    const int pieceFrames = file.getRate() / piecesPerSecond + 1;
    // A call asks for at most one piece more than is queued, beyond the minimum: 8 waiting pieces
    // make it 9, which spreads the decoding over many updates.
    const std::size_t wanted = std::clamp(queue.size() + 1, minPieces, maxPieces);
    while (!exhausted && queue.size() < wanted) {
        auto samples = file.read(pieceFrames);
        if (samples.empty() && loop) {
            file.seek(0);
            samples = file.read(pieceFrames);
        }
        // A looping file that is still empty after going back to its start has no frames; ending
        // here keeps the loop from spinning forever.
        exhausted = samples.empty();
        // The deque builds the buffer in place and leaves the others where they are, which matters
        // as a SoundBuffer can be neither copied nor moved.
        if (!exhausted) alSourceQueueBuffers(source, 1, &queue.emplace_back(file, samples).name);
    }
}

void StreamVoice::clearQueue() {
    alSourceRewind(source);
    // Setting no buffer detaches the whole queue at once, which OpenAL allows only on a source
    // that is neither playing nor paused, hence the rewind before it.
    alSourcei(source, AL_BUFFER, AL_NONE);
    queue.clear();
}

}  // namespace engine
