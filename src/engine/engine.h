#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/audio/audio.h"
#include "engine/scene/director.h"

namespace engine {

/// What a host tells the engine about the machine.
struct Config {
    std::vector<std::filesystem::path> searchFolders;
    std::filesystem::path writableFolder;
    Director::ViewFactory createView;
    Audio::Output audioOutput = Audio::Output::Device;
    /// Stand-ins for the system's browser and clock; empty for the real ones.
    std::function<bool(const std::string& url)> openURL;
    std::function<std::int64_t()> unixTime;
    std::function<std::chrono::steady_clock::time_point()> steadyTime;
};

/// Owns the engine's services for as long as it lives, and runs the application on them. There is one at a time;
/// the game reaches its services through `director()`, `files()`, `audio()` and their like.
class Engine {
public:
    explicit Engine(Config config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The application must outlive the last call below.
    void launch(Application& application);

    enum class Drawing { Skip, Draw };
    /// One frame: posted work, input, the step, the scene swap, the drawing, and last the release of detached nodes
    /// and the commit of the settings store. In the background only the director's cover runs.
    void frame(Drawing drawing);

    /// Both do nothing when the application is there already.
    void enterBackground();
    void enterForeground();
    /// The last call, from either state: the work that is still posted runs, and the application saves once more.
    void finish();
    bool isInBackground() const { return inBackground; }

    /// True once the application has asked to end, or has failed.
    bool hasEnded() const;
    /// The message of the exception that ended the application. After it, nothing runs and nothing is saved.
    const std::optional<std::string>& getFailure() const { return failure; }

    struct Services;

private:
    void guarded(const std::function<void()>& work);

    std::unique_ptr<Services> services;
    Application* application = nullptr;
    bool inBackground = false;
    std::optional<std::string> failure;
};

}  // namespace engine
