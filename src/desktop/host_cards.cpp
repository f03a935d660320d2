/*
 * Builds the cards shown over the game. `HostCard` lays out backdrop, frame, picture and message,
 * and `VideoCard` rewrites that message every frame until its time is up or the player closes it.
 */
#include "desktop/host_cards.h"

#include <cmath>

#include "engine/scene/director.h"
#include "frontend/ui/basics.h"
#include "frontend/ui/dialog_frame.h"

using namespace engine;

HostCard::HostCard(const std::string& title, const std::string& picture, const std::string& message,
                   std::function<void()> onClose) {
    setContentSize(director().getWinSize());
    addChild(ui::backdrop({20, 30, 40, 190}));
    auto* frame = add(std::make_shared<ui::DialogFrame>(title, onClose), ui::middleOf(*this));
    frame->add(Sprite::create(picture), ui::middleOf(*frame) + Vec2{0, 100});
    messageLabel = frame->add(
        ui::paragraph(message, 28, palette::message, {410, 250}, TextHAlignment::Center, TextVAlignment::Center),
        ui::middleOf(*frame) - Vec2{0, 85});
    setKeyListener({.pressed = [onClose](KeyCode key) {
        if (key == KeyCode::Back) onClose();
    }});
}

// The base is built before `onEnd` exists, so its close handler holds a copy of `end`; only then
// is `end` moved.
VideoCard::VideoCard(std::function<void(bool)> end)
    : HostCard("Video", "images/video_btn.png", "", [end] { end(false); }), onEnd(std::move(end)) {
    showTime();
    scheduleUpdate();
}

void VideoCard::update(float dt) {
    remaining -= dt;
    // The card does not remove itself: `onEnd` has to, or the next update would call it again.
    remaining > 0 ? showTime() : onEnd(true);
}

void VideoCard::showTime() {
    // Rounded up, so 4.2 seconds left reads 5 and the text never shows 0.
    getMessage()->setString("Di komputer tidak ada iklan.\nTunggu sebentar saja, ya!\n\nHadiah datang dalam " +
                            std::to_string(static_cast<int>(std::ceil(remaining))) +
                            " detik.\n\nTekan Esc untuk batal.");
}
