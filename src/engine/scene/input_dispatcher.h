#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// Queues the host's input and deals it out to the listeners. At most one click or key press gets through between
/// two steps, so whatever the first one set in motion has happened before the second is heard.
class InputDispatcher {
public:
    /// Locations are in design points.
    void touchDown(Vec2 location);
    void touchMove(Vec2 location);
    void touchUp(Vec2 location);
    void keyDown(KeyCode key);
    void keyUp(KeyCode key);

    /// Delivers this frame's share of the queue. `target` names the tree that may hear the next event, or null.
    void dispatch(const std::function<Node*()>& target);
    /// Cancels the touch in progress and drops what is waiting.
    void cancel();

private:
    enum class Kind { TouchDown, TouchMove, TouchUp, KeyDown, KeyUp };
    struct Event {
        Kind kind;
        Vec2 location{0, 0};
        KeyCode key = KeyCode::Other;
    };

    static std::vector<Node*> listenersFromTop(Node& root);
    void beginTouch(Node& root, Vec2 location);
    void continueTouch(const Event& event);
    void cancelTouch();
    static void deliverKey(Node& root, const Event& event);

    std::deque<Event> queue;
    std::vector<std::weak_ptr<Node>> claimants;
    Vec2 lastLocation{0, 0};
};

}  // namespace engine
