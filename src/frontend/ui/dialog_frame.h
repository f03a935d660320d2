#pragma once

#include <string>

#include "engine/scene/node.h"
#include "frontend/ui/buttons.h"

namespace ui {

/// The framed board of a dialog, with its title and its close button. It is centred on its position.
class DialogFrame final : public engine::Node {
public:
    static constexpr engine::Size usualSize{482, 480};

    /// Adds one of the usual size to a full-screen panel, 60 below the panel's top.
    static DialogFrame* addTo(engine::Node& panel, const std::string& title, Click onClose);

    DialogFrame(const std::string& title, Click onClose, engine::Size size = usualSize);

    /// The spot 60 below the frame where a dialog's buttons stand, in the parent's space.
    engine::Vec2 getButtonSpot() const { return {getPosition().x, getBoundingBox().bottom() - 60}; }
};

}  // namespace ui
