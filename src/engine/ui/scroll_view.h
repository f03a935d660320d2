#pragma once

#include "engine/scene/clipping_node.h"

namespace engine {

/// A window on taller content that the finger drags up and down. It starts at the content's top.
class ScrollView final : public ClippingNode {
public:
    /// The content is scrolled by its content size, from its bottom left.
    ScrollView(Size size, NodePtr content);

private:
    void scrollTo(float y);

    Node* content;
};

}  // namespace engine
