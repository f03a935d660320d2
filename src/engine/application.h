#pragma once

namespace engine {

/// What the engine drives through the life of the process.
class Application {
public:
    virtual ~Application() = default;

    /// Called before the launch, while there is no view yet.
    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
