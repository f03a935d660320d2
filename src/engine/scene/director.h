#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/view.h"
#include "engine/scene/input_dispatcher.h"
#include "engine/scene/layer.h"
#include "engine/scene/ticker.h"

namespace engine {

class Canvas;
class Renderer;
struct Image;

enum class ResolutionPolicy { FixedWidth, FixedHeight };

/// Holds the view and the running scene, and steps and draws that scene.
class Director {
public:
    using ViewFactory = std::function<std::unique_ptr<View>(const std::string& title, const GLContextAttrs&)>;

    explicit Director(ViewFactory createView);
    ~Director();

    // The display.
    void setGLContextAttrs(const GLContextAttrs& value) { attrs = value; }
    const GLContextAttrs& getGLContextAttrs() const { return attrs; }
    View* getView() const { return view.get(); }
    /// Opens the host's kind of view.
    void createView(const std::string& title);
    /// The policy's side of the design fills the view; the other side grows or shrinks to the view's shape. A view
    /// that changes its shape later keeps this area, between bars.
    void setDesignResolution(Size design, ResolutionPolicy policy);
    /// The visible area in design points; in pixels until a design resolution is set.
    Size getWinSize() const { return winSize; }
    /// From pixels measured from the view's top left.
    Vec2 pixelToDesign(Vec2 pixel) const;
    /// The dt of every step.
    float getFrameInterval() const { return frameInterval; }
    void setFrameInterval(float seconds) { frameInterval = seconds; }

    // Scenes.
    /// Takes effect at the next swap. Until then the running scene stays alive, but gets no input and no step.
    void replaceScene(std::shared_ptr<Scene> scene);
    Scene* getRunningScene() const { return runningScene.get(); }
    /// A node of the host's, drawn above the scene. It takes all input and runs even while the animation is
    /// stopped. Null takes it off.
    void setCover(NodePtr node);
    Node* getCover() const;

    void stopAnimation();
    void startAnimation() { animating = true; }
    bool isAnimating() const { return animating; }
    /// Asks the host to end the application after this frame.
    void end() { ended = true; }
    bool hasEnded() const { return ended; }

    /// Calls the running nodes' listeners of that name before it returns.
    void dispatchEvent(const std::string& event, const std::any& data);
    InputDispatcher& getInput() { return input; }

    // The frame, in the engine's order.
    void dispatchInput();
    void step();
    void swapScenes();
    /// Builds the batches of the scene and the cover, without touching the GL.
    const Canvas& record();
    /// Records and renders, without presenting.
    void draw();
    /// Draws, and reads the view's pixels back.
    Image capture();
    /// Ends the scenes and the cover.
    void clear();

    /// Makes the view's GL context current.
    Renderer& getRenderer();

private:
    friend class Ticker;

    Rect getViewport() const;
    void stepTree(Node& root);

    ViewFactory viewFactory;
    GLContextAttrs attrs;
    std::unique_ptr<View> view;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<Canvas> canvas;
    Size winSize;
    float frameInterval = 1.0f / 60;
    bool animating = true;
    bool ended = false;
    std::shared_ptr<Scene> runningScene;
    std::shared_ptr<Scene> nextScene;
    std::shared_ptr<Scene> coverRoot;
    InputDispatcher input;
    std::vector<std::weak_ptr<Ticker::Update>> tickers;
    std::vector<Node*> timedNodes;
};

Director& director();

}  // namespace engine
