#pragma once

#include "engine/scene/node.h"

namespace engine {

/// The root of what the director runs.
class Scene : public Node {};

/// A node that groups others. It has no size until `init` gives it the window's.
class Layer : public Node {
public:
    /// A window-sized layer.
    static std::shared_ptr<Layer> create();

    virtual bool init();
};

/// A rectangle of one colour; the colour's alpha is its opacity.
class LayerColor : public Layer {
public:
    /// As large as the window.
    explicit LayerColor(Color color);
    LayerColor(Color color, Size size);

protected:
    void draw(Canvas& canvas, const Transform& toWorld, Color tint) override;
};

}  // namespace engine
