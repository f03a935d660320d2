#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Shows its children only where the stencil, placed in this node's space, is more opaque than the threshold.
class ClippingNode : public Node {
public:
    ClippingNode(NodePtr stencil, float alphaThreshold);

protected:
    void beginVisit(Canvas& canvas, const Transform& toWorld) override;
    void endVisit(Canvas& canvas) override;

private:
    NodePtr stencil;
    float alphaThreshold;
};

}  // namespace engine
