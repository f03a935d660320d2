/*
 * Builds the shared pieces from fixed pictures, fonts and insets, and hands them back without a
 * parent or a position. `makeModal` is the exception, as it fills a panel that the caller already
 * has. The nine-slices differ in their picture and insets, which mark the borders that keep their
 * shape when the middle stretches.
 */
#include "frontend/ui/basics.h"

#include "engine/scene/particle_effect.h"
#include "framework/layer_block.h"
#include "framework/media_map.h"

using namespace engine;

namespace ui {

void playSound(const std::string& key) {
    MediaMap::getInstance()->playSound(key);
}

std::shared_ptr<Label> label(const std::string& text, float size, Color color) {
    auto result = std::make_shared<Label>(text, fonts::text, size);
    result->setTextColor(color);
    return result;
}

std::shared_ptr<Label> paragraph(const std::string& text, float size, Color color, Size box, TextHAlignment horizontal,
                                 TextVAlignment vertical) {
    auto result = label(text, size, color);
    result->setDimensions(box.width, box.height);
    result->setAlignment(horizontal, vertical);
    return result;
}

std::shared_ptr<LayerColor> backdrop(Color color) {
    return std::make_shared<LayerColor>(color);
}

std::shared_ptr<NineSlice> wallpaper(Size size) {
    auto result = NineSlice::create("question_screen_bg.png", {12, 12, 40, 40}, size);
    // Anchored at its corner, it covers a panel from the origin without being given a position.
    result->setAnchorPoint(anchor::bottomLeft);
    return result;
}

// `DialogFrame::addTo` measures the panel by its content size, so that must be set before a frame
// goes in. The block and the wallpaper go in first, so that whatever the panel adds later is drawn
// over them.
void makeModal(Node& panel, Size size) {
    panel.setContentSize(size);
    panel.addChild(LayerBlock::create(palette::black));
    panel.addChild(wallpaper(size));
}

std::shared_ptr<NineSlice> balloon(Size size) {
    return NineSlice::create("dialog_baloon.png", {78, 27, 43, 41}, size);
}

std::shared_ptr<NineSlice> card(Size size) {
    return NineSlice::create("round_rect.png", {27, 27, 4, 4}, size);
}

std::shared_ptr<NineSlice> skillTrack(Size size) {
    return NineSlice::create("pu_4_level_track.png", {4, 4, 6, 6}, size);
}

std::shared_ptr<NineSlice> skillBar(Size size) {
    return NineSlice::create("pu_4_level_bar.png", {4, 4, 6, 6}, size);
}

std::shared_ptr<Sprite> cardPicture(const std::string& picture, const std::string& face) {
    auto result = Sprite::create(picture);
    // The face is a child of the picture, so it moves and scales with it.
    if (!face.empty()) result->add(Sprite::create(face), middleOf(*result));
    return result;
}

NodePtr fireworks() {
    auto effect = std::make_shared<ParticleEffect>("particles/fw.plist");
    effect->setRemoveWhenEnded(true);
    return effect;
}

Vec2 middleOf(const Node& node) {
    // Children are placed from the node's bottom left corner, whatever its own anchor or position:
    // a node of 80 by 40 gives {40, 20}.
    return {node.getContentSize().width / 2, node.getContentSize().height / 2};
}

}  // namespace ui
