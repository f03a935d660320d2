#pragma once

#include <functional>
#include <string_view>

/// The log: lines such as `D/main: text` on stderr. Safe to call from any thread.
namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

void debug(std::string_view tag, std::string_view text);
void info(std::string_view tag, std::string_view text);
void warning(std::string_view tag, std::string_view text);
void error(std::string_view tag, std::string_view text);

/// Debug and info lines reach stderr only when verbose.
void setVerbose(bool verbose);

/// Sends every line, whatever its level, to `sink` instead of stderr. An empty sink restores stderr.
using Sink = std::function<void(Level, std::string_view line)>;
void setSink(Sink sink);

}  // namespace engine::log
