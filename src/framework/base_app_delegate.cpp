/*
 * Ties the application's life cycle to the director. Launch creates a view if there is none, sets
 * the frame interval and fits the design to the window; going to the background stops the frame
 * loop and coming back restarts it. Requests and events reach the host through optional callbacks
 * and are dropped while none is set.
 */
#include "framework/base_app_delegate.h"

#include "engine/scene/director.h"
#include "framework/stage_game.h"

using namespace engine;

// The casts are needed because braces refuse to narrow an int to a float.
BaseAppDelegate::BaseAppDelegate(std::string windowName, int designWidth, int designHeight)
    : designSize{static_cast<float>(designWidth), static_cast<float>(designHeight)},
      windowName(std::move(windowName)) {}

void BaseAppDelegate::initGLContextAttrs() {
    director().setGLContextAttrs({.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8});
}

bool BaseAppDelegate::applicationDidFinishLaunching() {
    // A size set before launch is kept. The resolution chosen below does not depend on it.
    if (screenSize.height == 0) screenSize = designSize;
    if (!director().getView()) director().createView(windowName);
    director().setFrameInterval(1.0f / 60);

    // The whole design stays visible, and the spare room goes to the longer side.
    const Size window = director().getWinSize();
    // An 800 x 480 design has a ratio of 1.67 and a 1920 x 1080 window 1.78, so the height stays
    // 480 and the width grows to about 853.
    const bool wider = window.width / window.height > designSize.width / designSize.height;
    director().setDesignResolution(designSize, wider ? ResolutionPolicy::FixedHeight : ResolutionPolicy::FixedWidth);
    return true;
}

void BaseAppDelegate::applicationDidEnterBackground() {
    director().stopAnimation();
}

void BaseAppDelegate::applicationWillEnterForeground() {
    director().startAnimation();
}

void BaseAppDelegate::changeScene(std::shared_ptr<StageGame> scene) {
    director().replaceScene(std::move(scene));
}

void BaseAppDelegate::exitApp() {
    director().end();
}

void BaseAppDelegate::call(int code, int value) {
    if (hostCallback) hostCallback(code, value);
}

void BaseAppDelegate::trackEvent(const std::string& name, int value) {
    if (eventCallback) eventCallback(name, value);
}
