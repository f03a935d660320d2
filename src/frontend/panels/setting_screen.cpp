/*
 * Builds the settings panel with two switches, a sign-in button and a privacy button. A switch
 * writes its new state to GData and mutes or unmutes MediaMap in the same handler, while closing
 * and signing in or out only send a code to the owner. addSwitch puts the caption, box and click
 * sound around the handler it is given.
 */
#include "frontend/panels/setting_screen.h"

#include "core/save/g_data.h"
#include "engine/ui/check_box.h"
#include "framework/media_map.h"
#include "frontend/ui/basics.h"
#include "frontend/ui/dialog_frame.h"
#include "frontend/web_pages.h"

using namespace engine;

SettingScreen::SettingScreen(float width, float height, std::function<void(int)> report) : callback(std::move(report)) {
    ui::makeModal(*this, {width, height});
    const Rect frame = ui::DialogFrame::addTo(*this, "Seting", [this] { callback(Close); })->getBoundingBox();
    GData* data = GData::getInstance();

    addSwitch("Musik", {frame.x, frame.top() - 120, frame.width, 0}, data->isMusicOn(), [data](bool on) {
        data->setMusicOn(on);
        MediaMap::getInstance()->setMusicMuted(!on);
    });
    addSwitch("Sound Efek", {frame.x, frame.top() - 180, frame.width, 0}, data->isSoundOn(), [data](bool on) {
        data->setSoundOn(on);
        MediaMap::getInstance()->setSoundMuted(!on);
    });

    // The picture is picked once, here; the code is picked at each press, from the state at that
    // moment.
    add(ui::plainButton(data->isGoogleSignIn() ? "images/sign_out.png" : "images/sign_in.png",
                        [this, data] { callback(data->isGoogleSignIn() ? SignOut : SignIn); }),
        frame.center() - Vec2{0, 90});
    add(ui::captionedButton(ui::Tone::Amber, "Privacy Policy", web_pages::openPrivacyPolicy, {.width = 320}),
        {frame.center().x, frame.bottom() + 60});
}

void SettingScreen::addSwitch(const std::string& caption, const Rect& row, bool on, std::function<void(bool)> apply) {
    add(ui::label(caption, 42, {70, 152, 189}), {row.left() + 60, row.y}, anchor::left);
    auto* box = add(std::make_shared<CheckBox>("images/cb_bg.png", "images/cb_cross.png"), {row.right() - 100, row.y});
    // Set before the listener is attached, so that showing the stored state neither plays a sound
    // nor applies it again.
    box->setSelected(on);
    box->setChangeListener([apply = std::move(apply)](bool selected) {
        ui::playSound(selected ? "button1" : "button2");
        apply(selected);
    });
}
