#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

/// Queues work for the start of the next frame, on the engine's thread, in call order. Safe to call from any
/// thread, also before the engine exists.
void post(std::function<void()> work);

/// Runs when the engine ends, after its scenes are gone, the latest first. Process-wide state resets itself here,
/// so that the next engine of this process starts like a new launch.
void atShutdown(std::function<void()> work);

/// Whole seconds since the Unix epoch.
std::int64_t unixTime();

/// A clock that only runs forward, for measuring waits.
std::chrono::steady_clock::time_point steadyTime();

/// Hands an address to the system. False, with a line in the log, when it could not.
bool openURL(const std::string& url);

}  // namespace engine
