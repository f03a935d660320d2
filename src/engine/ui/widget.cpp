/*
 * Turns raw touches into a pressed look and a click. The touch listener set in the constructor
 * works through `held`, which is true from an accepted touch until cancelPress. Disabling, hiding
 * or removing the widget also goes through cancelPress, so the end of that touch no longer clicks.
 */
#include "engine/ui/widget.h"

namespace engine {

Widget::Widget() {
    setAnchorPoint(anchor::center);
    setCascadeOpacityEnabled(true);
    setTouchListener({
        .swallows = true,
        .began =
            [this](const Touch& touch) {
                held = enabled && touchEnabled && isShown() && contains(touch.location);
                if (held) setHighlighted(true);
                return held;
            },
        .moved =
            [this](const Touch& touch) {
                // `held` stays true when the finger slides off, so sliding back lights the widget
                // again.
                if (held) setHighlighted(contains(touch.location));
            },
        .ended =
            [this](const Touch& touch) {
                // Worked out before cancelPress clears `held`. onClick comes last and finds the
                // press already over.
                const bool clicked = held && contains(touch.location);
                cancelPress();
                if (clicked) onClick();
            },
        .cancelled = [this] { cancelPress(); },
    });
}

void Widget::setEnabled(bool value) {
    enabled = value;
    if (!enabled) cancelPress();
}

void Widget::setTouchEnabled(bool value) {
    touchEnabled = value;
    if (!touchEnabled) cancelPress();
}

void Widget::cancelPress() {
    // A highlight that was set without a touch is left alone.
    if (held) setHighlighted(false);
    held = false;
}

void Widget::onExit() {
    cancelPress();
    Node::onExit();
}

bool Widget::contains(Vec2 location) const {
    const Rect content{0, 0, getContentSize().width, getContentSize().height};
    // Testing in the widget's own space keeps the hit area right when it is rotated or scaled.
    return content.contains(getNodeToWorld().inverse().apply(location));
}

}  // namespace engine
