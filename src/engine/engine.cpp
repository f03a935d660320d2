/*
 * Runs an application on a set of services that one engine owns, and lets the rest of the program
 * reach them through free functions. The launch, the frames and the application's background
 * handlers run inside one guard, which keeps the message of the first standard exception and runs
 * nothing after it. Posted work waits in a locked list until a frame or the finish takes it, while
 * shutdown work waits for the engine's destructor.
 */
#include "engine/engine.h"

#include <ctime>
#include <mutex>
#include <utility>

#include <SDL.h>

#include "engine/platform/errors.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/settings_store.h"
#include "engine/platform/system.h"
#include "engine/render/pictures.h"

namespace engine {

/// In the order of their need for each other: the textures go before the director's GL context does.
struct Engine::Services {
    explicit Services(Config value)
        : config(std::move(value)),
          files(config.searchFolders, config.writableFolder),
          store(config.writableFolder / "settings.json"),
          audio(config.audioOutput),
          director(config.createView) {}

    // Members are built from top to bottom and destroyed from bottom to top, so moving one changes
    // which services it can rely on. The config comes first because the others are built from it.
    Config config;
    Files files;
    SettingsStore store;
    Audio audio;
    Director director;
    Pictures pictures;
};

namespace {

using WorkList = std::vector<std::function<void()>>;

Engine::Services* current = nullptr;
std::mutex postedMutex;
WorkList posted;
WorkList shutdownWork;

Engine::Services& currentServices() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

WorkList takePosted() {
    const std::lock_guard lock(postedMutex);
    // The list is swapped out under the lock and run after it is released, so work may post more
    // work without a deadlock; that runs with the next batch.
    return std::exchange(posted, {});
}

}  // namespace

Engine::Engine(Config config) {
    if (current) throw std::logic_error("an engine is running already");
    services = std::make_unique<Services>(std::move(config));
    // Set only once all services are built: a service that calls `files()` or its like from its
    // own constructor gets the logic error.
    current = services.get();
}

Engine::~Engine() {
    services->director.clear();
    // Work that is still posted is dropped without running, while the services that its captures
    // may refer to still exist.
    takePosted();
    releaseDetachedNodes();
    // The last registered runs first. Each piece leaves the list before it runs, so it may
    // register another, which this loop then picks up.
    while (!shutdownWork.empty()) {
        const auto work = std::move(shutdownWork.back());
        shutdownWork.pop_back();
        work();
    }
    releaseDetachedNodes();
    services.reset();
    // Cleared after the services are gone, so that during their destruction a destructor can still
    // reach the services declared above its own.
    current = nullptr;
}

void Engine::launch(Application& launched) {
    application = &launched;
    guarded([&] {
        application->initGLContextAttrs();
        if (!application->applicationDidFinishLaunching()) throw FatalError("the application did not launch");
        services->director.swapScenes();
    });
}

void Engine::frame(Drawing drawing) {
    guarded([&] {
        Director& director = services->director;
        // While the director is not animating, posted work stays in the list and keeps its order.
        if (director.isAnimating()) {
            for (const auto& work : takePosted()) work();
        }
        director.dispatchInput();
        director.step();
        services->audio.update(director.getFrameInterval());
        director.swapScenes();
        if (drawing == Drawing::Draw && (director.isAnimating() || director.getCover())) {
            director.draw();
            director.getView()->present();
            services->pictures.warmUpNext();
        }
        releaseDetachedNodes();
        services->store.commit();
    });
}

void Engine::enterBackground() {
    if (std::exchange(inBackground, true)) return;
    // Outside the guard, so that the sound is suspended even after a failure.
    services->audio.setSuspended(true);
    guarded([&] {
        if (application) application->applicationDidEnterBackground();
        // Comes after the application's handler, so that settings the handler changes are part of
        // this commit.
        services->store.commitNow();
    });
}

void Engine::enterForeground() {
    if (!std::exchange(inBackground, false)) return;
    services->audio.setSuspended(false);
    guarded([&] {
        if (application) application->applicationWillEnterForeground();
    });
}

void Engine::finish() {
    // From the background, this makes the `enterBackground` below a real change of state;
    // otherwise it would return at once and the application would not save.
    enterForeground();
    guarded([] {
        for (const auto& work : takePosted()) work();
    });
    enterBackground();
}

bool Engine::hasEnded() const {
    return failure || services->director.hasEnded();
}

void Engine::guarded(const std::function<void()>& work) {
    // The first failure stands: later calls return here, so its message is not replaced.
    if (failure) return;
    try {
        work();
    } catch (const std::exception& error) {
        failure = error.what();
    }
}

Files& files() {
    return currentServices().files;
}
SettingsStore& settingsStore() {
    return currentServices().store;
}
Audio& audio() {
    return currentServices().audio;
}
Director& director() {
    return currentServices().director;
}
Pictures& pictures() {
    return currentServices().pictures;
}

void post(std::function<void()> work) {
    const std::lock_guard lock(postedMutex);
    posted.push_back(std::move(work));
}

void atShutdown(std::function<void()> work) {
    // Takes no lock, unlike `post`, so it belongs on the thread that runs the engine.
    shutdownWork.push_back(std::move(work));
}

std::int64_t unixTime() {
    // Works without an engine too, where it falls back to the system's clock, while the service
    // accessors throw.
    return current && current->config.unixTime ? current->config.unixTime() : std::time(nullptr);
}

std::chrono::steady_clock::time_point steadyTime() {
    return current && current->config.steadyTime ? current->config.steadyTime() : std::chrono::steady_clock::now();
}

bool openURL(const std::string& url) {
    if (const auto& standIn = currentServices().config.openURL) return standIn(url);
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    log::warning("system", "cannot open " + url + ": " + SDL_GetError());
    return false;
}

}  // namespace engine
