/*
 * Turns the touch events of its base class into codes for one listener. A disabled button ignores
 * press and release, and its `pressed` state then stays as it was.
 */
#include "framework/inv_button.h"

#include "engine/scene/layer.h"

using namespace engine;

std::shared_ptr<InvButton> InvButton::create(float width, float height, bool shade) {
    return std::make_shared<InvButton>(width, height, shade);
}

std::shared_ptr<InvButton> InvButton::create(Size size, bool shade) {
    return create(size.width, size.height, shade);
}

InvButton::InvButton(float width, float height, bool shade) {
    setContentSize({width, height});
    if (shade) add(std::make_shared<LayerColor>(Color{0, 0, 0, 100}, getContentSize()), {-width / 2, -height / 2});
    listenForTouches();
}

void InvButton::onPressed() {
    if (!enabled) return;
    pressed = true;
    report(Pressed);
}

void InvButton::onReleased() {
    if (!enabled) return;
    pressed = false;
    report(Released);
}

void InvButton::report(Code code) {
    // Calls a copy, so the running function stays alive even if it calls `setListener`.
    if (const auto hear = listener) hear(code);
}
