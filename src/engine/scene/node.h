#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/scene/action.h"
#include "engine/scene/input.h"

namespace engine {

class Canvas;
class Node;
using NodePtr = std::shared_ptr<Node>;

/// An element of the scene graph. Its own space has the origin at its bottom left and y upwards; its position is
/// where its anchor point lies in its parent's space. A parent owns its children, and a node that is taken off
/// lives until the end of the frame, so a handler may remove the very node that it runs in.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Place and look.
    Vec2 getPosition() const { return position; }
    void setPosition(Vec2 value) { position = value; }
    void setPositionX(float x) { position.x = x; }
    void setPositionY(float y) { position.y = y; }
    /// The bottom left for plain nodes and layers; the centre for pictures, labels and widgets.
    Vec2 getAnchorPoint() const { return anchorPoint; }
    void setAnchorPoint(Vec2 value) { anchorPoint = value; }
    Size getContentSize() const { return contentSize; }
    virtual void setContentSize(Size size) { contentSize = size; }
    Vec2 getScale() const { return scale; }
    void setScale(float value) { scale = {value, value}; }
    void setScaleX(float value) { scale.x = value; }
    void setScaleY(float value) { scale.y = value; }
    /// In degrees, clockwise.
    float getRotation() const { return rotation; }
    void setRotation(float degrees) { rotation = degrees; }

    /// Tints what this node itself draws.
    Color getColor() const { return color; }
    void setColor(Color value) { color = value; }
    std::uint8_t getOpacity() const { return opacity; }
    void setOpacity(std::uint8_t value) { opacity = value; }
    /// Whether this node's displayed opacity is passed on to its children.
    void setCascadeOpacityEnabled(bool enabled) { cascadesOpacity = enabled; }
    std::uint8_t getDisplayedOpacity() const;
    bool isVisible() const { return visible; }
    void setVisible(bool value);
    /// Visible, and so are all its ancestors.
    bool isShown() const;

    int getTag() const { return tag; }
    void setTag(int value) { tag = value; }
    const std::string& getName() const { return name; }
    void setName(std::string value) { name = std::move(value); }

    Transform getNodeToParent() const;
    Transform getNodeToWorld() const;
    /// The upright box around the content, in the parent's space.
    Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;

    // The tree. Children are drawn by z-order, then in the order added; those below 0 behind their parent.
    virtual void addChild(NodePtr child);
    void addChild(NodePtr child, int zOrder);
    /// `addChild` that places the child and hands back a borrowed pointer.
    template <class T>
    T* add(std::shared_ptr<T> child) {
        addChild(child);
        return child.get();
    }
    template <class T>
    T* add(std::shared_ptr<T> child, Vec2 at) {
        child->setPosition(at);
        return add(std::move(child));
    }
    template <class T>
    T* add(std::shared_ptr<T> child, Vec2 at, Vec2 anchor) {
        child->setAnchorPoint(anchor);
        return add(std::move(child), at);
    }
    /// Null, or a node that is not a child, is ignored.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeAllChildren();
    Node* getParent() const { return parent; }
    const std::vector<NodePtr>& getChildren() const { return children; }
    int getLocalZOrder() const { return zOrder; }
    /// Calls `visit` for this node and all below it, in drawing order. It must not change the tree.
    void forEach(const std::function<void(Node&)>& visit);

    // Life cycle. Overrides call the base.
    virtual void setParent(Node* value) { parent = value; }
    /// The node has joined, or left, the running scene.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running; }
    /// Stops the actions and updates of this node and of all below it.
    virtual void cleanup();
    /// Holds this node's own actions, update and listeners. Its children go on.
    virtual void pause() { paused = true; }
    virtual void resume() { paused = false; }
    bool isPaused() const { return paused; }

    // Time. Only nodes of the running scene advance: first all actions, then all updates, parents first.
    void scheduleUpdate() { updates = true; }
    void unscheduleUpdate() { updates = false; }
    virtual void update(float /*dt*/) {}
    void runAction(const Action& action);
    void stopAllActions() { actions.clear(); }
    int getNumberOfRunningActions() const { return static_cast<int>(actions.size()); }

    // Listeners hear while the node is running, and end with it.
    void setTouchListener(TouchListener listener);
    void setKeyListener(KeyListener listener);
    void addEventListener(std::string event, std::function<void(const std::any& data)> listener);

    /// Draws this node and its children. `parentOpacity` is what the parent passes on, from 0 to 1.
    void visit(Canvas& canvas, const Transform& parentToWorld, float parentOpacity = 1);

protected:
    /// Draws the node's own content; `tint` carries its colour and its displayed opacity.
    virtual void draw(Canvas& /*canvas*/, const Transform& /*toWorld*/, Color /*tint*/) {}
    /// Around the drawing of the content and the children.
    virtual void beginVisit(Canvas& /*canvas*/, const Transform& /*toWorld*/) {}
    virtual void endVisit(Canvas& /*canvas*/) {}
    /// The node or one of its ancestors has been hidden.
    virtual void onHidden() {}

private:
    friend class Director;
    friend class InputDispatcher;

    struct Listeners {
        TouchListener touch;
        KeyListener keys;
        std::vector<std::pair<std::string, std::function<void(const std::any&)>>> events;
    };
    struct RunningAction {
        Action action;
        Action::Progress progress;
        float elapsed = 0;
    };

    bool isActive() const { return running && !paused; }
    Listeners& getListeners();
    void stepActions(float dt);
    void collectTimed(std::vector<Node*>& found);

    Vec2 position{0, 0};
    Vec2 anchorPoint{0, 0};
    Size contentSize;
    Vec2 scale{1, 1};
    float rotation = 0;
    Color color;
    std::uint8_t opacity = 255;
    bool cascadesOpacity = false;
    bool visible = true;
    bool running = false;
    bool paused = false;
    bool updates = false;
    int zOrder = 0;
    int tag = -1;
    std::string name;
    Node* parent = nullptr;
    std::vector<NodePtr> children;
    std::vector<RunningAction> actions;
    std::unique_ptr<Listeners> listeners;
};

void releaseAtEndOfFrame(NodePtr node);
/// Frees the nodes that were taken off since the last call. The engine calls it at the end of every frame.
void releaseDetachedNodes();

}  // namespace engine
