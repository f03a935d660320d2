#pragma once

#include "engine/geometry.h"

namespace engine {
class Node;
}

/// A camera that shows a region of the world by moving and scaling one layer. It eases towards the node it follows
/// and keeps the view inside a boundary. All lengths are in world units.
class CamController {
public:
    CamController(float width, float height, engine::Node* layer);

    /// The node is borrowed: follow another, or null, before it is freed.
    void followObject(engine::Node* node, float offsetX = 0, float offsetY = 0);
    void setFollowOffset(float x, float y) { followOffset = {x, y}; }
    float getFollowOffsetX() const { return followOffset.x; }
    float getFollowOffsetY() const { return followOffset.y; }
    /// Within this distance the target does not pull.
    void setFreeRadius(float radius) { freeRadius = radius; }
    /// The longest move of one update.
    void setMaxSpeed(float speed) { maxSpeed = speed; }
    void setSpeedScale(float scale) { speedScale = scale; }
    float getSpeedScale() const { return speedScale; }

    /// A width of 0 turns the limits off.
    void setBoundary(const engine::Rect& rect) { boundary = rect; }
    /// Brings the view back inside the boundary, and tells whether it had to.
    bool checkBoundary();

    /// World units to the window unit.
    void setDefaultZoom(float value) { zoom = value; }
    float getZoom() const { return zoom; }
    /// Zooms until an area of that size fills the view, and stops following until `normalScreen`.
    void fitScreen(float width, float height);
    void normalScreen() { fitMode = false; }

    // The zoom is never animated: these leave the view as it is.
    void setAutozoom(bool on) { autozoom = on; }
    void zoomTo(float /*zoom*/, float /*time*/) {}
    void checkAutoZoom(float /*dt*/) {}

    /// Applies the view to the layer and then follows, so a move shows one update later.
    void update(float dt);
    /// Shows the point at once.
    void lookAt(float x, float y);
    void moveBy(float dx, float dy);

    /// The world point at the middle of the window.
    const engine::Vec2& getPosition() const { return center; }
    /// The last move towards the target.
    const engine::Vec2& getV() const { return lastStep; }
    float getWidth() const { return view.x * zoom; }
    float getHeight() const { return view.y * zoom; }
    float getLeft() const { return center.x - getWidth() / 2; }
    float getRight() const { return center.x + getWidth() / 2; }
    float getBottom() const { return center.y - getHeight() / 2; }
    float getTop() const { return center.y + getHeight() / 2; }
    void setLeft(float x) { center.x = x + getWidth() / 2; }
    void setBottom(float y) { center.y = y + getHeight() / 2; }
    void setTop(float y) { center.y = y - getHeight() / 2; }

private:
    /// False when the target is too near to pull.
    bool follow(float dt);

    engine::Node* layer;
    engine::Node* target = nullptr;
    engine::Vec2 view;
    engine::Vec2 center;
    engine::Vec2 followOffset{0, 0};
    engine::Vec2 lastStep{1, 1};
    engine::Rect boundary;
    float maxSpeed = 1000;
    float freeRadius = 5;
    float speedScale = 6;
    float zoom = 1;
    bool fitMode = false;
    bool autozoom = false;
};
