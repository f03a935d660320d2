#pragma once

namespace engine {

/// One play of one sound. It starts held, at the beginning.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void setRunning(bool running) = 0;
    virtual void setVolume(float volume) = 0;
    /// `seconds` is from 0 to the sound's duration.
    virtual void seek(double seconds) = 0;
    virtual double getTime() const = 0;
    /// Called regularly while it runs.
    virtual void update(float dt) = 0;
    virtual bool hasEnded() const = 0;
};

}  // namespace engine
