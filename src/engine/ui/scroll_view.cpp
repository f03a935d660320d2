/*
 * Clips the content to a window of the given size and turns vertical drags into clamped content
 * positions.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/scene/layer.h"

namespace engine {

ScrollView::ScrollView(Size size, NodePtr node)
    : ClippingNode(std::make_shared<LayerColor>(Color{}, size), 0),
      content(add(std::move(node), {0, 0}, anchor::bottomLeft)) {
    setContentSize(size);
    // Asks for a place at or below the lowest one allowed, so the clamp settles on the content's
    // top. It needs the content size set just before.
    scrollTo(-content->getContentSize().height);
    setTouchListener({
        .swallows = true,
        .began = [this](const Touch& touch) { return isShown() && getWorldBoundingBox().contains(touch.location); },
        .moved = [this](const Touch& touch) { scrollTo(content->getPosition().y + touch.delta.y); },
    });
}

void ScrollView::scrollTo(float y) {
    const float showingTop = getContentSize().height - content->getContentSize().height;
    // A window of 300 over content of 1000 allows y from -700, the top, to 0, the bottom. Content
    // of 200 gives 100 for any y, because the outer max wins, and so stays at the top.
    content->setPositionY(std::max(std::min(y, 0.0f), showingTop));
}

}  // namespace engine
