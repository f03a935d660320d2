#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// Hears the name of every entry of a `Delayer` that fires.
class DelayerCallback {
public:
    virtual ~DelayerCallback() = default;

    virtual void onDelayFired(std::string name) = 0;
};

/// One pending timer.
struct DelayerCallbackEntry {
    bool runWhilePaused = false;
    int id = -1;
    float remaining = 0;
    std::string name;
    std::function<void()> callback;
    /// It has fired or was taken off, so the pass in progress skips it.
    bool spent = false;
};

/// One-shot timers on their owner's clock. A callback may add, remove or clear entries; one that it adds waits for
/// the next `update`. Entries that fall due together fire in the order in which they were added.
class Delayer {
public:
    static constexpr int noId = -1;

    Delayer() = default;
    explicit Delayer(DelayerCallback* listener) : listener(listener) {}
    Delayer(const Delayer&) = delete;
    Delayer& operator=(const Delayer&) = delete;

    /// With an id, it replaces the pending entry of that id. The result is valid while the entry is pending.
    DelayerCallbackEntry* addDelay(float delay, std::function<void()> callback, int id = noId);
    /// An entry that only the listener hears.
    void addDelay(float delay, std::string name);
    void remove(int id);
    void clear();

    /// When `paused`, only the entries marked `runWhilePaused` advance.
    void update(float dt, bool paused = false);
    void updateOnPause(float dt) { update(dt, true); }

private:
    std::vector<std::shared_ptr<DelayerCallbackEntry>> entries;
    DelayerCallback* listener = nullptr;
};
