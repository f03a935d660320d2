/*
 * Keeps the tree of nodes and passes placement, opacity, life cycle, time and drawing through it.
 * Queries such as `getNodeToWorld` climb through the parents, while `visit` carries the same
 * products downwards as it draws. Parents own their children, which point back with a raw pointer
 * that has to be cleared on removal and destruction. Removed nodes wait in one list, shared by all
 * trees, until `releaseDetachedNodes`.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

std::vector<NodePtr> detachedNodes;

}  // namespace

void releaseAtEndOfFrame(NodePtr node) {
    detachedNodes.push_back(std::move(node));
}

void releaseDetachedNodes() {
    // A node's destructor may take further nodes off.
    while (!detachedNodes.empty()) std::exchange(detachedNodes, {});
}

Node::Node() = default;

Node::~Node() {
    // A child may outlive its parent if someone else holds it, and would be left with a dangling
    // pointer.
    for (const auto& child : children) child->parent = nullptr;
}

std::uint8_t Node::getDisplayedOpacity() const {
    if (!parent || !parent->cascadesOpacity) return opacity;
    // Rounds down at every level: 128 under a displayed 128 gives 64. `visit` multiplies in floats
    // and rounds once, so the two can differ slightly.
    return static_cast<std::uint8_t>(opacity * parent->getDisplayedOpacity() / 255);
}

void Node::setVisible(bool value) {
    // Only the change from visible to hidden is announced, and it reaches the whole subtree,
    // including nodes that were hidden already.
    if (std::exchange(visible, value) && !value) forEach([](Node& node) { node.onHidden(); });
}

bool Node::isShown() const {
    return visible && (!parent || parent->isShown());
}

Transform Node::getNodeToParent() const {
    Transform transform = Transform::place(position, rotation, scale);
    // Shifts the origin so that the anchor point lands on the position: a 100 by 50 node at (200,
    // 100), centred and scaled by 2, has its origin at (100, 50).
    transform.origin = transform.apply({-anchorPoint.x * contentSize.width, -anchorPoint.y * contentSize.height});
    return transform;
}

Transform Node::getNodeToWorld() const {
    return parent ? parent->getNodeToWorld() * getNodeToParent() : getNodeToParent();
}

Rect Node::getBoundingBox() const {
    return getNodeToParent().bounds({0, 0, contentSize.width, contentSize.height});
}

Rect Node::getWorldBoundingBox() const {
    return getNodeToWorld().bounds({0, 0, contentSize.width, contentSize.height});
}

void Node::addChild(NodePtr child) {
    // Read before the move, because the order in which arguments are evaluated would not guarantee
    // a valid pointer.
    const int order = child->zOrder;
    addChild(std::move(child), order);
}

void Node::addChild(NodePtr child, int order) {
    if (child->parent) throw std::logic_error("a node was added while it has a parent");
    child->zOrder = order;
    // The upper bound puts a newcomer behind its equals: order 0 added to 0, 0, 1 goes third.
    children.insert(std::ranges::upper_bound(children, order, {}, &Node::zOrder), child);
    child->setParent(this);
    // The parent is set by now, so the child's `onEnter` can use it.
    if (running) child->onEnter();
}

void Node::removeChild(Node* child, bool cleanup) {
    const auto found = std::ranges::find(children, child, &NodePtr::get);
    if (found == children.end()) return;
    // Handing the node over first keeps `child` valid after the erase. The parent is cleared last,
    // so that `onExit` and `cleanup` can still reach it.
    releaseAtEndOfFrame(*found);
    children.erase(found);
    if (child->running) child->onExit();
    if (cleanup) child->cleanup();
    child->setParent(nullptr);
}

void Node::removeFromParent(bool cleanup) {
    // Not the parent's override: that is for callers who treat the parent as a whole.
    if (parent) parent->Node::removeChild(this, cleanup);
}

void Node::removeAllChildren() {
    while (!children.empty()) children.back()->removeFromParent();
}

void Node::forEach(const std::function<void(Node&)>& visit) {
    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder < 0; ++child) (*child)->forEach(visit);
    visit(*this);
    for (; child != children.end(); ++child) (*child)->forEach(visit);
}

// Both walk a copy, since a handler may add or remove its siblings.
void Node::onEnter() {
    running = true;
    for (const auto& child : std::vector(children)) {
        // An earlier sibling's handler may have removed this child, or added it to the running
        // parent, which has entered it already.
        if (child->parent == this && !child->running) child->onEnter();
    }
}

void Node::onExit() {
    running = false;
    for (const auto& child : std::vector(children)) {
        if (child->running) child->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleUpdate();
    for (const auto& child : children) child->cleanup();
}

void Node::runAction(const Action& action) {
    // The action starts at once, but its first progress comes with the next step.
    actions.push_back({action, action.start(*this)});
}

void Node::stepActions(float dt) {
    // Frame times add up with rounding errors; without the slack an action would often run a frame too long.
    constexpr float slack = 1e-4f;
    for (auto run = actions.begin(); run != actions.end();) {
        const float duration = run->action.duration;
        run->elapsed += dt;
        const bool finished = run->elapsed >= duration - slack;
        // The last call gets exactly 1. An action without duration counts as finished straight
        // away, so there is no division by zero.
        run->progress(finished ? 1 : run->elapsed / duration);
        if (finished && run->action.endless) {
            // The excess carries over to keep the rhythm: 1.01 seconds into a round of 1, the next
            // begins at 0.01. The slack can end a round slightly early, hence the floor of 0.
            run->elapsed = std::max(0.0f, run->elapsed - duration);
            run->progress = run->action.start(*this);
        }
        run = finished && !run->action.endless ? actions.erase(run) : run + 1;
    }
}

void Node::collectTimed(std::vector<Node*>& found) {
    // Paused nodes are collected too; the director checks each one just before it is stepped.
    if (updates || !actions.empty()) found.push_back(this);
    for (const auto& child : children) child->collectTimed(found);
}

Node::Listeners& Node::getListeners() {
    // Made on first use, so a null pointer lets the dispatchers pass over nodes that never listen.
    if (!listeners) listeners = std::make_unique<Listeners>();
    return *listeners;
}

void Node::setTouchListener(TouchListener listener) {
    getListeners().touch = std::move(listener);
}

void Node::setKeyListener(KeyListener listener) {
    getListeners().keys = std::move(listener);
}

void Node::addEventListener(std::string event, std::function<void(const std::any&)> listener) {
    getListeners().events.emplace_back(std::move(event), std::move(listener));
}

void Node::visit(Canvas& canvas, const Transform& parentToWorld, float parentOpacity) {
    if (!visible) return;
    const Transform toWorld = parentToWorld * getNodeToParent();
    const float displayed = parentOpacity * opacity / 255;
    // Without cascading the children start again from full opacity, untouched by any ancestor.
    const float passedOn = cascadesOpacity ? displayed : 1;

    beginVisit(canvas, toWorld);
    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder < 0; ++child) (*child)->visit(canvas, toWorld, passedOn);
    // A fully transparent node skips only its own content; its children are still visited.
    if (const auto alpha = static_cast<std::uint8_t>(displayed * 255 + 0.5f)) {
        draw(canvas, toWorld, {color.r, color.g, color.b, alpha});
    }
    for (; child != children.end(); ++child) (*child)->visit(canvas, toWorld, passedOn);
    endVisit(canvas);
}

}  // namespace engine
