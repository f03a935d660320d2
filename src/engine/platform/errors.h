#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A file of the game is missing or malformed. The message names the file and the problem.
class AssetError : public std::runtime_error {
public:
    AssetError(const std::string& file, const std::string& problem) : std::runtime_error(file + ": " + problem) {}

    /// Writes the error to the log, for callers that go on without the file.
    void report() const;
};

/// Thrown to end the application at once. Like any exception that reaches the engine, it becomes the run's
/// failure, and nothing more is written to the settings store.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
