/*
 * Runs the desktop game from command line to exit code. `play` sets up the folders, the lock, the
 * engine and the host, and `runUntilEnded` then alternates between SDL events and fixed steps
 * until the engine has ended. Minimising stops the steps but not the events. Errors from any stage
 * travel as exceptions to `main`, which prints them and returns failure.
 */
#include <algorithm>
#include <cmath>
#include <csignal>
#include <iostream>
#include <thread>

#include <SDL.h>

#include "desktop/desktop_host.h"
#include "desktop/folders.h"
#include "engine/platform/errors.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/platform/window.h"
#include "engine/render/image.h"

using namespace engine;

namespace {

/// Upright, at the size that the art was drawn for unless the screen is smaller or much larger.
Size windowToFit(Size screen) {
    constexpr float titleBar = 48;
    const float room = std::min((screen.height - titleBar) / 960, screen.width / 540);
    // From full size up the scale moves in halves, below it freely down to a quarter. A 1920x1080
    // screen has room for 1.075 and gets 540x960; 2160 pixels of height give 2.2, so 1080x1920;
    // 768 give 0.75, so 405x720.
    const float scale = room >= 1 ? std::floor(room * 2) / 2 : std::max(room, 0.25f);
    return {std::round(540 * scale), std::round(960 * scale)};
}

std::unique_ptr<View> openWindow(const std::string& title, Size size, const GLContextAttrs& attrs) {
    auto window = std::make_unique<Window>(title, size, attrs, Window::Visibility::Shown);
    try {
        window->setIcon(Image::load("images/app_icon.png"));
    } catch (const AssetError& error) {
        // A missing icon is only reported; the window opens without it.
        error.report();
    }
    return window;
}

/// Closing the terminal would otherwise kill the game unsaved. Under `nohup` it plays on.
void treatHangUpAsQuit() {
    // `signal` returns the handler it replaced. Under `nohup` that is `SIG_IGN`, which the second
    // call puts back.
    if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
}

/// Closing the window, Ctrl-C and SIGTERM all arrive as `SDL_QUIT`.
void handle(const SDL_Event& event, DesktopHost& host) {
    if (event.type == SDL_QUIT) {
        director().end();
    } else if (event.type != SDL_WINDOWEVENT) {
        // The cast holds because `openWindow`, the engine's only source of views here, makes a
        // `Window`.
        static_cast<Window*>(director().getView())->forwardInput(event);
    } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED || event.window.event == SDL_WINDOWEVENT_HIDDEN) {
        host.setMinimised(true);
    } else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
               event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
        host.setMinimised(false);
    }
}

void runUntilEnded(Engine& engine, DesktopHost& host) {
    FramePacer pacer(director().getFrameInterval(), FramePacer::Clock::now());
    while (!engine.hasEnded()) {
        if (host.isMinimised()) {
            // With a null event SDL leaves what arrived in the queue, for the poll below to
            // handle.
            SDL_WaitEventTimeout(nullptr, 250);
            // Otherwise the time spent minimised would fall due as steps to catch up on.
            pacer.restart(FramePacer::Clock::now());
        }
        std::this_thread::sleep_until(pacer.getNextStep());
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event, host);
        if (host.isMinimised()) continue;

        for (int due = pacer.takeDueSteps(FramePacer::Clock::now()); due > 0 && !engine.hasEnded(); --due) {
            // When several steps are due, only the last is drawn: of three, two just advance the
            // game.
            engine.frame(due == 1 ? Engine::Drawing::Draw : Engine::Drawing::Skip);
        }
    }
}

void play(const Options& options) {
    log::setVerbose(options.verbose);
    if (options.seed) random::seed(*options.seed);
    std::vector folders{findShippedAssets()};
    if (!options.assetFolder.empty()) folders.insert(folders.begin(), options.assetFolder);
    const Size size = options.window.value_or(windowToFit(Window::getUsableScreenSize()));
    // Declared before the engine and the host, so it is released after both are gone, and the
    // final save still happens under the lock.
    const DataFolderLock lock(options.dataFolder);

    Engine engine(
        {.searchFolders = folders,
         .writableFolder = options.dataFolder,
         .createView = [size](const auto& title, const auto& attrs) { return openWindow(title, size, attrs); }});
    DesktopHost host(engine, options, [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
    treatHangUpAsQuit();
    runUntilEnded(engine, host);

    // Every way out leads through the background step, which saves. After a failure that step does nothing.
    host.setMinimised(true);
    if (const auto& failure = engine.getFailure()) throw FatalError(*failure);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (const auto options = Options::parse(argc, argv)) play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "gimo: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
