#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/application.h"
#include "engine/geometry.h"

class StageGame;

/// The base of a game's application object. It prepares the display, holds the frame loop while the game is in the
/// background, puts scenes on screen and carries numbered requests to the host.
class BaseAppDelegate : public engine::Application {
public:
    using HostCallback = std::function<void(int code, int value)>;
    using EventCallback = std::function<void(std::string name, int value)>;

    BaseAppDelegate() : BaseAppDelegate("Game", 800, 480) {}
    BaseAppDelegate(std::string windowName, int designWidth, int designHeight);

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    void changeScene(std::shared_ptr<StageGame> scene);
    void exitApp();

    void setCallback(HostCallback callback) { hostCallback = std::move(callback); }
    void call(int code, int value);
    void setEventCallback(EventCallback callback) { eventCallback = std::move(callback); }
    void trackEvent(const std::string& name, int value);

    void setDisplayScale(float scale) { displayScale = scale; }
    void setScreenSize(engine::Size size) { screenSize = size; }

protected:
    engine::Size designSize;
    /// The design size from the launch on, unless it was set before.
    engine::Size screenSize;
    float displayScale = 1;

private:
    std::string windowName;
    HostCallback hostCallback;
    EventCallback eventCallback;
};
