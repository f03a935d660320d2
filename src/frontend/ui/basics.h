#pragma once

#include <memory>
#include <string>

#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "frontend/ui/palette.h"

/// The small pieces that every screen is made of. Each returns a node for the caller to `add` and place.
namespace ui {

void playSound(const std::string& key);

std::shared_ptr<engine::Label> label(const std::string& text, float size, engine::Color color = palette::black);
/// Wrapped at the box's width. A height of 0 follows the text.
std::shared_ptr<engine::Label> paragraph(const std::string& text, float size, engine::Color color, engine::Size box,
                                         engine::TextHAlignment horizontal = engine::TextHAlignment::Left,
                                         engine::TextVAlignment vertical = engine::TextVAlignment::Top);

/// A colour over the whole window, which lets touches through.
std::shared_ptr<engine::LayerColor> backdrop(engine::Color color);
/// The picture behind questions and dialogs, from the origin up. It lets touches through.
std::shared_ptr<engine::NineSlice> wallpaper(engine::Size size);
/// Gives a full-screen panel its size, and a wallpaper that stops every touch.
void makeModal(engine::Node& panel, engine::Size size);

/// A speech balloon, with its tail at the bottom left.
std::shared_ptr<engine::NineSlice> balloon(engine::Size size);
/// A white card with round corners.
std::shared_ptr<engine::NineSlice> card(engine::Size size);
std::shared_ptr<engine::NineSlice> skillTrack(engine::Size size);
std::shared_ptr<engine::NineSlice> skillBar(engine::Size size);
/// A card's large picture, with the face on it unless `face` is empty.
std::shared_ptr<engine::Sprite> cardPicture(const std::string& picture, const std::string& face);

/// It takes itself off when the last spark has gone.
engine::NodePtr fireworks();

/// The middle of a node's own space.
engine::Vec2 middleOf(const engine::Node& node);

}  // namespace ui
