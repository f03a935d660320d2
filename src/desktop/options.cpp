/*
 * Turns the command line into `Options`, using CLI11 for the syntax and the helpers above for the
 * window size and the default data folder. Help ends in an empty result, while a bad option leaves
 * as an exception for the caller to print.
 */
#include "desktop/options.h"

#include <cstdlib>
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>

namespace {

std::filesystem::path usualDataFolder() {
    // A relative XDG_DATA_HOME is passed over, as the XDG specification asks, and HOME is tried
    // next.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / "gimo";
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local/share/gimo";
    throw std::runtime_error("there is no home folder to save in; name a folder with --data-dir");
}

engine::Size readWindowSize(const std::string& text) {
    std::istringstream stream(text);
    int width = 0, height = 0;
    char by = 0;
    const auto isSide = [](int pixels) { return pixels >= 100 && pixels <= 8192; };
    // Reading the last number has to reach the end of the text, so "800x600" passes while
    // "800x600px" and "800x600 " do not. "800x50" fails on its height.
    if (!(stream >> width >> by >> height) || !stream.eof() || by != 'x' || !isSide(width) || !isSide(height)) {
        throw std::runtime_error("--window: \"" + text + "\" is not WxH with both sides from 100 to 8192");
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

std::optional<Options> Options::parse(int argc, const char* const* argv) {
    Options options;
    std::string dataFolder, assetFolder;
    CLI::App command("Gimo, an Indonesian quiz game", "gimo");
    command.add_option("--data-dir", dataFolder, "Where the save lives (default: $XDG_DATA_HOME/gimo)")
        ->option_text("DIR");
    command.add_option("--assets", assetFolder, "A folder that is searched before the shipped assets")
        ->option_text("DIR")
        ->check(CLI::ExistingDirectory);
    command
        .add_option_function<std::string>(
            "--window", [&](const auto& text) { options.window = readWindowSize(text); },
            "The window's size in pixels (default: to fit the screen)")
        ->option_text("WxH");
    command.add_option("--seed", options.seed, "Makes everything random repeatable")->option_text("N");
    command.add_option("--tagline", options.tagline, "A line under the title")->option_text("TEXT");
    command.add_option("--bonus-coins", options.bonusCoins, "Coins that the title screen hands out")
        ->option_text("N")
        ->check(CLI::Range(0, 1'000'000));
    command.add_flag("--no-video", options.noVideo, "No rewarded video is ever available");
    command.add_flag("--verbose", options.verbose, "Logs every request of the game");

    try {
        command.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // Only the request for help is caught. CLI11's other errors derive from
        // `std::runtime_error` and pass through.
        std::cout << command.help();
        return std::nullopt;
    }
    // The usual folder is looked up only now and only if needed, so help and `--data-dir` both
    // work without a home folder.
    options.dataFolder = dataFolder.empty() ? usualDataFolder() : std::filesystem::path(dataFolder);
    options.assetFolder = assetFolder;
    return options;
}
