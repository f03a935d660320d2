/*
 * Formats each message into one line and hands it to the sink or, failing that, to stderr. The
 * four level functions all go through `write`, and one mutex guards the sink and the verbose flag.
 */
#include "engine/platform/log.h"

#include <cstdio>
#include <mutex>

#include <fmt/core.h>

#include "engine/platform/errors.h"

namespace engine::log {
namespace {

// Recursive because the sink runs under the lock: one that logs in turn would otherwise deadlock
// on its own thread.
std::recursive_mutex mutex;
bool isVerbose = false;
Sink currentSink;

void write(Level level, std::string_view tag, std::string_view text) {
    // The letters must stay in the order of `Level`, whose value is the index.
    const std::string line = fmt::format("{}/{}: {}", "DIWE"[static_cast<int>(level)], tag, text);
    const std::lock_guard lock(mutex);
    // A sink gets debug and info lines even when not verbose.
    if (currentSink) {
        currentSink(level, line);
    } else if (isVerbose || level >= Level::Warning) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

}  // namespace

void debug(std::string_view tag, std::string_view text) {
    write(Level::Debug, tag, text);
}
void info(std::string_view tag, std::string_view text) {
    write(Level::Info, tag, text);
}
void warning(std::string_view tag, std::string_view text) {
    write(Level::Warning, tag, text);
}
void error(std::string_view tag, std::string_view text) {
    write(Level::Error, tag, text);
}

void setVerbose(bool verbose) {
    const std::lock_guard lock(mutex);
    isVerbose = verbose;
}

void setSink(Sink sink) {
    const std::lock_guard lock(mutex);
    currentSink = std::move(sink);
}

}  // namespace engine::log

void engine::AssetError::report() const {
    log::error("assets", what());
}
