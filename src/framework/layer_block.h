#pragma once

#include <memory>

#include "engine/scene/layer.h"

/// The backdrop that makes a panel modal: it fills the window and swallows every touch that reaches it.
class LayerBlock : public engine::LayerColor {
public:
    static std::shared_ptr<LayerBlock> create(engine::Color color) { return std::make_shared<LayerBlock>(color); }

    explicit LayerBlock(engine::Color color) : LayerColor(color) {
        setTouchListener({.swallows = true, .began = [](const engine::Touch&) { return true; }});
    }
};
