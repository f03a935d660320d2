#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/layer.h"
#include "framework/cam_controller.h"
#include "framework/delayer.h"

class TileParallax;

/// The layer of a scene's scrolling world. It has no size, so it scales about its own origin.
class Stage : public engine::Layer {};

/// The base of every scene: a background, a stage that the camera moves and an overlay, with delayed calls, key hooks
/// and a removal queue. A scene never switches scenes; it reports to its owner with `call`.
class StageGame : public engine::Scene {
public:
    using Callback = std::function<void(int code, int value)>;

    StageGame();

    void setCallback(Callback value) { callback = std::move(value); }
    void call(int code, int value = -1);

    /// Onto the stage, as does `add`. A node that is there already comes to the front, and its actions stop.
    void addChild(engine::NodePtr child) override;
    /// The form with a z-order adds to the scene itself, beside the three layers.
    using Scene::addChild;
    /// Off the stage, always with cleanup.
    void removeChild(engine::Node* child, bool cleanup = true) override;

    void addOverlayChild(engine::NodePtr child) { overlay->addChild(std::move(child)); }
    void removeOverlayChild(engine::Node* child) { overlay->removeChild(child); }
    /// `add`, for the overlay.
    template <class T>
    T* addOverlay(std::shared_ptr<T> child) {
        return overlay->add(std::move(child));
    }
    template <class T>
    T* addOverlay(std::shared_ptr<T> child, engine::Vec2 at) {
        return overlay->add(std::move(child), at);
    }
    template <class T>
    T* addOverlay(std::shared_ptr<T> child, engine::Vec2 at, engine::Vec2 anchor) {
        return overlay->add(std::move(child), at, anchor);
    }

    /// Takes the node off its parent at the end of the next step. Null is ignored.
    void removeLater(engine::Node* node);

    /// Scales the picture to cover the window. A side that is not centred lies against the left or bottom edge.
    void addBackground(engine::NodePtr sprite, bool centerX, bool centerY);
    void removeBackground(engine::Node* sprite) { background->removeChild(sprite); }
    void clearBackground() { background->removeAllChildren(); }
    void addParallax(std::shared_ptr<TileParallax> node);
    void updateParallax();
    void updateCullingArea() {}

    // The window, in design points.
    static float getWidth();
    static float getHeight();
    static int getScreenWidth() { return static_cast<int>(getWidth()); }
    static int getScreenHeight() { return static_cast<int>(getHeight()); }
    /// Design points to the device pixel.
    static float getScreenScale();
    static int mmToPx(float value) { return static_cast<int>(value); }
    virtual engine::Size getWorldSize() const { return {getWidth(), getHeight()}; }

    // These change a picture's content size, not its scale.
    static void fitSize(engine::Node* sprite, float width, float height, bool centerX, bool centerY);
    static void fillScreen(engine::Node* sprite, bool centerX, bool centerY, float margin = 0);
    static void fitScreen(engine::Node* sprite, bool centerX, bool centerY);
    static void centerActorX(engine::Node* node) { node->setPositionX(getWidth() / 2); }
    static void centerActorY(engine::Node* node) { node->setPositionY(getHeight() / 2); }
    static void centerActorXY(engine::Node* node) { node->setPosition({getWidth() / 2, getHeight() / 2}); }

    /// The point of the stage that lies under a point of the window.
    engine::Vec2 getStagePosition(engine::Vec2 point) const;
    /// What the camera shows of the stage.
    engine::Rect getCameraBound() const;
    static float getStageToOverlayX(float x) { return x; }
    static float getStageToOverlayY(float y) { return y; }
    static float getOverlayToStageX(float x) { return x; }
    static float getOverlayToStageY(float y) { return y; }

    /// Delayed calls, then the camera, then the removals. Overrides call it first.
    void update(float dt) override;
    void runDelay(float dt) { delayer.update(dt); }
    /// The scene's delayer has no listener, so a named entry expires unheard.
    void delayCall(float delay, std::string name) { delayer.addDelay(delay, std::move(name)); }
    virtual void onDelayCall(const std::string& /*name*/) {}

    void onEnter() override;
    /// Spares a scene that has a second owner, who may show it again.
    void cleanup() override;
    virtual void onKeyDown(engine::KeyCode /*key*/) {}
    virtual void onKeyUp(engine::KeyCode /*key*/) {}

protected:
    void activateListeners() {}

    engine::Layer* background;
    Stage* stage;
    engine::Layer* overlay;
    CamController camera;
    Delayer delayer;

private:
    template <class T>
    T* addLayer(std::shared_ptr<T> layer);
    void removeQueued();

    std::vector<std::shared_ptr<TileParallax>> parallaxNodes;
    std::vector<engine::NodePtr> removalQueue;
    Callback callback;
};
