#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"

/// A character under a speech balloon that holds a message and one or two buttons. It fills the screen, but only its
/// buttons claim touches. Its owner takes it off.
class GenericDialog final : public engine::Node {
public:
    enum Code { First = 0, Second = 1 };

    GenericDialog(engine::NodePtr character, float width, float height, std::function<void(int)> callback);

    /// The first stands on the right. An empty `second` leaves one button, in the middle.
    void addButtons(const std::string& first, const std::string& second);
    void setText(const std::string& text);

private:
    void report(Code code) const;

    std::function<void(int)> callback;
    engine::Node* balloon;
};
