/*
 * Sizes window-wide layers from the director once, when they are set up; a later design resolution
 * does not resize them.
 */
#include "engine/scene/layer.h"

#include "engine/render/canvas.h"
#include "engine/scene/director.h"

namespace engine {

std::shared_ptr<Layer> Layer::create() {
    auto layer = std::make_shared<Layer>();
    layer->init();
    return layer;
}

bool Layer::init() {
    setContentSize(director().getWinSize());
    return true;
}

LayerColor::LayerColor(Color color) : LayerColor(color, director().getWinSize()) {}

LayerColor::LayerColor(Color color, Size size) {
    setColor(color);
    // `visit` ignores the colour's own alpha and builds the tint from the opacity.
    setOpacity(color.a);
    setContentSize(size);
}

void LayerColor::draw(Canvas& canvas, const Transform& toWorld, Color tint) {
    canvas.fill(toWorld, {0, 0, getContentSize().width, getContentSize().height}, tint);
}

}  // namespace engine
