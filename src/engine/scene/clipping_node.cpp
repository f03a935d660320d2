/*
 * Draws the stencil between the canvas's two opening calls, ahead of the node's own content and
 * children, so that it can limit where those show.
 */
#include "engine/scene/clipping_node.h"

#include "engine/render/canvas.h"

namespace engine {

ClippingNode::ClippingNode(NodePtr stencil, float alphaThreshold)
    : stencil(std::move(stencil)), alphaThreshold(alphaThreshold) {}

void ClippingNode::beginVisit(Canvas& canvas, const Transform& toWorld) {
    canvas.beginStencil(alphaThreshold);
    stencil->visit(canvas, toWorld);
    canvas.beginClipped();
}

void ClippingNode::endVisit(Canvas& canvas) {
    canvas.endClipped();
}

}  // namespace engine
