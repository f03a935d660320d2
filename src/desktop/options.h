#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/geometry.h"

/// What the command line asks for.
struct Options {
    /// Nothing after it has printed the help. Throws `std::runtime_error` with one line about a bad option.
    static std::optional<Options> parse(int argc, const char* const* argv);

    std::filesystem::path dataFolder;
    /// Searched before the shipped assets; empty for none.
    std::filesystem::path assetFolder;
    std::optional<engine::Size> window;
    std::optional<unsigned> seed;
    /// Absent: the one in the assets' configuration.
    std::optional<std::string> tagline;
    int bonusCoins = 0;
    bool noVideo = false;
    bool verbose = false;
};
