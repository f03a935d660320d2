#pragma once

#include <functional>

#include "engine/geometry.h"

namespace engine {

/// The keys that reach the game. Escape is `Back`; a key without a name here is `Other`.
enum class KeyCode { Other, Back, F1, W, A, S, D };

/// The finger, in design points from the window's bottom left.
struct Touch {
    Vec2 location;
    /// The movement since the previous event of this touch.
    Vec2 delta;
};

/// Nodes hear a new touch in the reverse of their drawing order, visible or not. One whose `began` returns true
/// has claimed it and hears the rest of it; if it swallows, the nodes below hear nothing.
struct TouchListener {
    bool swallows = false;
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    /// Instead of `ended`, when the application goes to the background or the host covers it.
    std::function<void()> cancelled;
};

struct KeyListener {
    std::function<void(KeyCode)> pressed;
    std::function<void(KeyCode)> released;
};

}  // namespace engine
