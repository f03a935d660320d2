#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/image.h"

/// The repository's root.
std::filesystem::path sourceFolder();

/// Plays the real engine as a person would, by touch and key, with a seed, a temporary writable folder and no wall
/// clock. Nothing is drawn unless a screenshot is asked for.
///
/// An error in the log fails the test unless it was announced with `expectError`, and so does a failure of the
/// engine. Asking for something that is not on the screen throws, with a list of what is.
class Player {
public:
    struct Options {
        engine::Size window{540, 960};
        unsigned seed = 1;
        engine::Audio::Output audio = engine::Audio::Output::Silent;
    };

    Player();
    virtual ~Player();

    /// Read by the next `start`.
    Options options;

    // The life of the process. Both folders outlast a `stop`, so the next `start` is a restart.
    void start();
    /// Ends the engine like a killed process: without the background step.
    virtual void stop();
    engine::Engine& getEngine() { return *runningEngine; }
    std::filesystem::path dataFolder() const { return root / "data"; }
    /// Searched before the shipped assets.
    std::filesystem::path assetFolder() const { return root / "assets"; }
    void writeAsset(const std::string& name, const std::string& content) const;
    void writeAsset(const std::string& name, const engine::Image& image) const;

    // Time.
    /// What one step does. A benchmark draws and times it.
    std::function<void(engine::Engine&)> runFrame = [](engine::Engine& running) {
        running.frame(engine::Engine::Drawing::Skip);
    };
    void step(int frames = 1);
    void wait(float seconds);
    /// Steps until the condition holds; throws when it has not after `limit` seconds.
    void waitUntil(const std::function<bool()>& condition, float limit = 120);
    void waitFor(const std::string& captionOrPicture, float limit = 120);

    // Input, in design points. Each call steps until the game has heard it.
    void tap(engine::Vec2 location);
    /// Taps the middle of the topmost node that `find` gives.
    void tap(const std::string& captionOrPicture);
    void tap(const engine::Node& node);
    void press(engine::Vec2 location);
    void moveTo(engine::Vec2 location);
    void release();
    /// A quick drag by `offset`, from the middle of the window unless told otherwise.
    void swipe(engine::Vec2 offset);
    void swipe(engine::Vec2 from, engine::Vec2 offset);
    void pressKey(engine::KeyCode key);

    // What a person would see: shown, not transparent, and not behind something opaque that fills the window.
    /// The labels with that text and the sprites and buttons with that picture, in drawing order.
    std::vector<engine::Node*> findAll(const std::string& captionOrPicture) const;
    engine::Node& find(const std::string& captionOrPicture) const;
    bool sees(const std::string& captionOrPicture) const { return !findAll(captionOrPicture).empty(); }
    std::vector<std::string> texts() const;
    std::vector<engine::Node*> visibleNodes() const;
    /// The topmost node of that class in the running scene (or the scene itself), seen or not; null for none.
    template <class T>
    T* findNode() const {
        T* found = nullptr;
        if (auto* scene = engine::director().getRunningScene()) {
            scene->forEach([&](engine::Node& node) {
                if (auto* match = dynamic_cast<T*>(&node)) found = match;
            });
        }
        return found;
    }

    engine::Image screenshot();
    void saveScreenshot(const std::filesystem::path& path);

    // What the game has put out. Tests clear these as they like.
    /// The files played, oldest first, without folder and extension.
    std::vector<std::string> sounds;
    /// Whether one of them is `name`, or a numbered take of it such as `name_2`.
    bool heard(const std::string& name) const;
    std::vector<std::string> logLines;
    bool logged(const std::string& fragment) const;
    std::vector<std::string> openedURLs;

    /// Errors that hold this text are wanted; the test fails if none comes.
    void expectError(const std::string& fragment);

private:
    struct ExpectedError {
        std::string fragment;
        bool seen = false;
    };

    void onError(const std::string& line);

    std::filesystem::path root;
    std::unique_ptr<engine::Engine> runningEngine;
    std::vector<ExpectedError> expectedErrors;
    engine::Vec2 finger{0, 0};
    std::int64_t frameCount = 0;
};
