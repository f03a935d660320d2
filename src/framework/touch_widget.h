#pragma once

#include "engine/scene/node.h"

/// What `NButton` and `InvButton` share: an area centred on the node's position that swallows its touches, even
/// while disabled. A click is a press that never left the area and was neither cancelled nor disabled.
class TouchWidget : public engine::Node {
public:
    /// `point` is in window coordinates. Of the ancestors only the positions count, not scales or anchors.
    bool isPointInside(engine::Vec2 point) const;
    /// Disabling lets go of a press.
    virtual void setEnable(bool enable);

    virtual void onPressed() = 0;
    virtual void onReleased() = 0;

protected:
    void listenForTouches();
    virtual void onClicked() = 0;

    bool enabled = true;
    bool pressed = false;

private:
    void letGo();
};
