/*
 * Covers the screen with a colour and a framed dialog whose controls get their handlers from
 * reporting; closing the frame means the same as the green button, Resume, and only the red one
 * sends Leave.
 */
#include "frontend/panels/pause_screen.h"

#include "framework/layer_block.h"
#include "frontend/ui/basics.h"
#include "frontend/ui/dialog_frame.h"

using namespace engine;

PauseScreen::PauseScreen(float width, float height, std::function<void(int)> callback) : callback(std::move(callback)) {
    setContentSize({width, height});
    addChild(LayerBlock::create(palette::sky));
    auto* frame = ui::DialogFrame::addTo(*this, "Pause", reporting(Resume));
    frame->add(Sprite::create("images/coffee.png"), ui::middleOf(*frame));

    const ui::ButtonStyle style{.width = 200, .hasGreyTwin = true};
    const Vec2 spot = frame->getButtonSpot();
    add(ui::captionedButton(ui::Tone::Green, "Lanjut", reporting(Resume), style), spot, anchor::left);
    // Its right edge ends 20 before the spot where the green button begins, which is the gap
    // between them.
    add(ui::captionedButton(ui::Tone::Red, "Keluar", reporting(Leave), style), spot - Vec2{20, 0}, anchor::right);
}

std::function<void()> PauseScreen::reporting(Code code) const {
    return [this, code] {
        if (callback) callback(code);
    };
}
