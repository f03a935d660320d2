/*
 * Queues events as they arrive and hands them out when the director asks, topmost node first. A
 * new touch is offered down the tree, and the nodes that claim it are remembered by weak pointers.
 * Later moves and the release go to these claimants alone, with movements measured from the shared
 * `lastLocation`. Keys have no claimants and reach every active node with a handler.
 */
#include "engine/scene/input_dispatcher.h"

#include <algorithm>
#include <utility>

namespace engine {

void InputDispatcher::touchDown(Vec2 location) {
    queue.push_back({Kind::TouchDown, location});
}

void InputDispatcher::touchMove(Vec2 location) {
    // A mouse reports far more often than a touch screen. One movement a frame makes a swipe the same on both.
    if (!queue.empty() && queue.back().kind == Kind::TouchMove) queue.pop_back();
    // Merging loses no distance, since the delta is worked out on delivery: from x 10, moves to 15
    // and 22 arrive as one delta of 12.
    queue.push_back({Kind::TouchMove, location});
}

void InputDispatcher::touchUp(Vec2 location) {
    queue.push_back({Kind::TouchUp, location});
}

void InputDispatcher::keyDown(KeyCode key) {
    queue.push_back({.kind = Kind::KeyDown, .key = key});
}

void InputDispatcher::keyUp(KeyCode key) {
    queue.push_back({.kind = Kind::KeyUp, .key = key});
}

void InputDispatcher::dispatch(const std::function<Node*()>& target) {
    while (!queue.empty()) {
        // Asked again for each event, since a handler may have changed the scene or the cover. On
        // null the rest stays queued.
        Node* root = target();
        if (!root) return;
        const Event event = queue.front();
        queue.pop_front();
        switch (event.kind) {
        case Kind::TouchDown: beginTouch(*root, event.location); break;
        case Kind::TouchMove: continueTouch(event); break;
        case Kind::KeyUp: deliverKey(*root, event); break;
        // Returning here ends the share: of down, move, up, down, the second down waits for the
        // next call.
        case Kind::TouchUp: return continueTouch(event);
        case Kind::KeyDown: return deliverKey(*root, event);
        }
    }
}

void InputDispatcher::cancel() {
    queue.clear();
    cancelTouch();
}

std::vector<Node*> InputDispatcher::listenersFromTop(Node& root) {
    std::vector<Node*> found;
    root.forEach([&](Node& node) {
        if (node.listeners) found.push_back(&node);
    });
    std::ranges::reverse(found);
    return found;
}

void InputDispatcher::beginTouch(Node& root, Vec2 location) {
    // Only one touch is tracked, so a new one cancels any that had no release.
    cancelTouch();
    lastLocation = location;
    for (Node* node : listenersFromTop(root)) {
        const TouchListener& listener = node->listeners->touch;
        // Checked at the moment of delivery, because an earlier `began` may have paused or removed
        // this node.
        if (!node->isActive() || !listener.began || !listener.began({location})) continue;
        claimants.push_back(node->weak_from_this());
        if (listener.swallows) return;
    }
}

void InputDispatcher::continueTouch(const Event& event) {
    const Touch touch{event.location, event.location - lastLocation};
    lastLocation = event.location;
    const bool ends = event.kind == Kind::TouchUp;
    // The loop runs over a separate vector in both cases, so a handler may call `cancel`. On
    // release the claimants are cleared first, and such a call then finds no touch to cancel.
    for (const auto& claimant : ends ? std::exchange(claimants, {}) : claimants) {
        const NodePtr node = claimant.lock();
        if (!node || !node->isActive()) continue;
        const TouchListener& listener = node->listeners->touch;
        if (const auto& handler = ends ? listener.ended : listener.moved) handler(touch);
    }
}

void InputDispatcher::cancelTouch() {
    // Paused or removed claimants are told too, as long as they are alive, so that they can drop
    // their pressed state.
    for (const auto& claimant : std::exchange(claimants, {})) {
        const NodePtr node = claimant.lock();
        if (node && node->listeners->touch.cancelled) node->listeners->touch.cancelled();
    }
}

void InputDispatcher::deliverKey(Node& root, const Event& event) {
    for (Node* node : listenersFromTop(root)) {
        const KeyListener& listener = node->listeners->keys;
        const auto& handler = event.kind == Kind::KeyDown ? listener.pressed : listener.released;
        if (handler && node->isActive()) handler(event.key);
    }
}

}  // namespace engine
