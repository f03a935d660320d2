#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Something to press, centred on its position. It is clicked when a touch that began on it ends on it. A widget
/// that is hidden, disabled or removed takes no touch, and forgets a press in progress.
class Widget : public Node {
public:
    bool isEnabled() const { return enabled; }
    /// A disabled widget also looks disabled.
    void setEnabled(bool value);
    bool isTouchEnabled() const { return touchEnabled; }
    /// Leaves the look as it is.
    void setTouchEnabled(bool value);
    /// The pressed look: on under the finger, or when set here.
    bool isHighlighted() const { return highlighted; }
    virtual void setHighlighted(bool value) { highlighted = value; }
    /// The touch in progress, if any, will not click.
    void cancelPress();

    void onExit() override;

protected:
    Widget();

    virtual void onClick() = 0;
    void onHidden() override { cancelPress(); }

private:
    bool contains(Vec2 location) const;

    bool enabled = true;
    bool touchEnabled = true;
    bool highlighted = false;
    bool held = false;
};

}  // namespace engine
