/*
 * Turns touches into presses, releases and clicks. Leaving the area or a cancellation releases
 * early, and `pressed`, which the subclass's handlers set and clear, then keeps the end of the
 * touch from clicking.
 */
#include "framework/touch_widget.h"

using namespace engine;

bool TouchWidget::isPointInside(Vec2 point) const {
    // Half the size comes off to centre the area; subtracting the summed shift takes the point to
    // the parent's coordinates.
    Vec2 shift = Vec2(getContentSize().width, getContentSize().height) * -0.5f;
    for (const Node* ancestor = getParent(); ancestor; ancestor = ancestor->getParent()) {
        shift += ancestor->getPosition();
    }
    return getBoundingBox().contains(point - shift);
}

void TouchWidget::setEnable(bool enable) {
    // Done first, since a release handler may ignore a disabled widget, as `NButton` does.
    if (!enable) letGo();
    enabled = enable;
}

void TouchWidget::listenForTouches() {
    TouchListener listener{.swallows = true};
    listener.began = [this](const Touch& touch) {
        if (!isVisible() || !isPointInside(touch.location)) return false;
        onPressed();
        return true;
    };
    listener.moved = [this](const Touch& touch) {
        if (!isPointInside(touch.location)) letGo();
    };
    listener.ended = [this](const Touch&) {
        if (!pressed) return;
        onReleased();
        if (enabled) onClicked();
    };
    listener.cancelled = [this] { letGo(); };
    setTouchListener(std::move(listener));
}

void TouchWidget::letGo() {
    if (pressed) onReleased();
}
