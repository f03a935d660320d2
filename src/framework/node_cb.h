#pragma once

#include <functional>

#include "engine/scene/node.h"

/// The base of panels: a node that reports a code and a value to its owner. It names itself as the sender, so one
/// callback can serve several panels.
class NodeCB : public engine::Node {
public:
    using Callback = std::function<void(engine::Node* sender, int code, int value)>;

    void setCallback(Callback value) { callback = std::move(value); }

    void call(int code, int value = -1) {
        // A copy, since the owner may replace the callback from inside it.
        if (const Callback report = callback) report(this, code, value);
    }

private:
    Callback callback;
};
