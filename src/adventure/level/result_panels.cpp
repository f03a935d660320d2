/*
 * Builds the two panels that end a level, both of which report the player's choice as a code
 * through the callback and leave the rest to their owner. They share one OK button, whose code is
 * 0 in either panel. The success panel slides in with its contents, while the failure panel is
 * laid out downwards from its picture.
 */
#include "adventure/level/result_panels.h"

#include "core/save/settings.h"
#include "engine/render/pictures.h"
#include "framework/util.h"
#include "frontend/ui/basics.h"
#include "frontend/ui/buttons.h"

using namespace engine;

namespace {

std::shared_ptr<Button> okButton(ui::Click click) {
    return ui::captionedButton(ui::Tone::Amber, "OK", std::move(click), {.width = 182});
}

}  // namespace

LevelCompleted::LevelCompleted(float width, float height, int coins, int score, std::function<void(int)> callback) {
    addChild(ui::wallpaper({width, height}));

    // Keeps the picture's own width and fixes only the height, so the nine-slice stretches in one
    // direction.
    const Size size{pictures().get("completed.png").size.width, 428};
    Node* panel = add(NineSlice::create("completed.png", {36, 208, 200, 30}, size), {width / 2, height - 50});
    // The panel starts 50 below the top edge and comes to rest 280 below it. What is added to the
    // panel is placed in its own coordinates and so travels with it.
    panel->runAction(action::easeBackOut(action::moveBy(1, {0, -230})));
    const float middle = size.width / 2;
    panel->add(Sprite::create("coin2.png"), {middle - 40, 190});
    panel->add(ui::label(Util::to_string(coins), 40), {middle + 20, 190}, anchor::left);
    panel->add(ui::label("Score : " + Util::to_string(score), 40), {middle, 120});
    panel->add(okButton([callback] { callback(Confirmed); }), {middle, 35});

    add(ui::fireworks(), {width / 2, height - 40});
}

LevelFailed::LevelFailed(float width, float height, std::function<void(int)> callback) {
    const float middle = width / 2;
    add(NineSlice::create("failed_bg.png", {15, 15, 8, 8}, {width, height}), {middle, height / 2});
    add(Sprite::create("failed.png"), {middle, height - 128});
    const Rect picture = add(Sprite::create("failed_icon.png"), {middle, height - 400})->getBoundingBox();
    const Node* ok = add(okButton([callback] { callback(Confirmed); }), {middle, picture.bottom()}, anchor::top);
    // Read once, here: a video that becomes ready later does not bring up the offer on an open
    // panel.
    if (!Settings::rewaredAdsReady) return;

    // Measured from the OK button, so the offer moves with it: the text lies 100 below its centre
    // and the video button 190 below.
    const Vec2 offer = ok->getBoundingBox().center() - Vec2{0, 100};
    add(ui::label("Tonton Iklan Untuk Lanjut!!", 28, palette::white), offer);
    add(ui::button("images/video_btn.png", [callback] { callback(VideoWanted); }), offer - Vec2{0, 90});
}
