/*
 * Puts a dialog over a full-size layer and reports how the player leaves it: the frame's close
 * action gives `Close`, the button gives `Watch`. Text and button are placed from the frame's
 * bounds, so the frame comes first.
 */
#include "humor/video_help.h"

#include "framework/layer_block.h"
#include "frontend/ui/basics.h"
#include "frontend/ui/dialog_frame.h"

using namespace engine;

VideoHelp::VideoHelp(float width, float height) {
    setContentSize({width, height});
    addChild(LayerBlock::create(palette::sky));
    const Rect frame = ui::DialogFrame::addTo(*this, "Iklan", [this] { call(Close, 0); })->getBoundingBox();
    add(ui::paragraph("Tonton video sampe selesai untuk mendapatkan bantuan satu huruf", 28, {27, 48, 14}, {326, 0}),
        {frame.center().x, frame.top() - 100}, anchor::top);

    const ui::Click watch = [this] { call(Watch, 0); };
    add(ui::captionedButton(ui::Tone::Green, "OKE", watch, {.width = 200, .hasGreyTwin = true}),
        {frame.center().x, frame.bottom() + 60});
}
