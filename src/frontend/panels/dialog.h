#pragma once

#include <string>

#include "framework/node_cb.h"
#include "frontend/ui/dialog_frame.h"

/// A titled modal panel that its owner fills. It only reports; its owner takes it off.
class Dialog final : public NodeCB {
public:
    enum Code { Closed = 1, Confirmed = 2 };

    Dialog(float width, float height, const std::string& title);

    /// Below the frame. It is returned so that the owner can disable it.
    engine::Button* addOK(const std::string& caption);
    /// (dx, dy) from the frame's centre.
    void addContent(engine::NodePtr node, float dx, float dy);

private:
    ui::DialogFrame* panel;
};
