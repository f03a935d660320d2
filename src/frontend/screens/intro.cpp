/*
 * Builds the title screen and runs its two overlays, the settings and the credits. A non-null
 * settingScreen or creditScreen means that this overlay is open; the back key tests them and sends
 * Exit only when both are null. The overlays report codes: closing is handled here, while signing
 * in or out is passed on to the owner. Bonus coins waiting in Settings are paid by a delayed
 * popupReward.
 */
#include "frontend/screens/intro.h"

#include <utility>

#include "core/save/g_data.h"
#include "core/save/settings.h"
#include "framework/util.h"
#include "frontend/panels/credit_screen.h"
#include "frontend/panels/setting_screen.h"
#include "frontend/ui/basics.h"
#include "frontend/ui/buttons.h"

using namespace engine;

Intro::Intro() {
    addBackground(Sprite::create("images/intro_bg.jpg"), true, false);
    addTitle();

    const Vec2 start{getWidth() / 2, 150};
    add(ui::button("images/start_btn.png", ui::withSound("button1", [this] { call(Start); })), start);
    addSideButton("images/setting_btn.png", "Seting", start - Vec2{160, 0}, &Intro::showSetting);
    addSideButton("images/credit_btn.png", "Kredit", start + Vec2{160, 0}, &Intro::showCredit);

    if (Settings::notificationRewards > 0) {
        delayer.addDelay(0.2f, [this] { popupReward(); });
        // The sound comes 0.2 seconds after the popup and tests bonusShown, because popupReward
        // may have found nothing left to pay.
        delayer.addDelay(0.4f, [this] {
            if (bonusShown) ui::playSound("pass");
        });
    }
}

void Intro::addTitle() {
    const Rect title = add(Sprite::create("images/title.png"), {getWidth() / 2, getHeight() - 130})->getBoundingBox();
    if (Settings::tagLine.empty()) return;

    auto* tagLine = add(std::make_shared<Label>(Settings::tagLine, fonts::tagline, 40),
                        {title.center().x, title.bottom() - 20}, anchor::top);
    tagLine->setAlignment(TextHAlignment::Center);
    tagLine->setTextColor({29, 115, 14});
    tagLine->enableOutline({254, 253, 241, 247}, 2);
}

void Intro::addSideButton(const std::string& picture, const std::string& caption, Vec2 at, void (Intro::*open)()) {
    add(ui::button(picture, ui::withSound("button1", [this, open] { (this->*open)(); })), at);
    add(ui::label(caption, 24, palette::white), at - Vec2{0, 60});
}

void Intro::popupReward() {
    // Taking the amount and zeroing it in one step keeps a later title screen from paying the same
    // bonus again.
    const int amount = std::exchange(Settings::notificationRewards, 0);
    // The host may have taken the bonus back since the title opened.
    if (amount <= 0) return;
    GData::getInstance()->addTotalCoins(amount);
    bonusShown = true;

    Sprite* popup = add(Sprite::create("images/bonus.png"), {getWidth() / 2, getHeight() - 270});
    popup->add(ui::label("x " + Util::to_string(amount), 48, palette::white), {popup->getContentSize().width - 30, 18},
               anchor::bottomRight);
    // Without this the label with the amount would not follow the popup's opacity and would show
    // before the fade.
    popup->setCascadeOpacityEnabled(true);
    popup->setOpacity(0);
    // Slides down 60 into place while the fade runs beside it, done after half that time.
    popup->runAction(action::easeOut(action::moveBy(0.4f, {0, -60}), 3));
    popup->runAction(action::fadeIn(0.2f));
    delayer.addDelay(2, [popup] { popup->runAction(action::fadeOut(1)); });
}

void Intro::onKeyDown(KeyCode key) {
    if (key != KeyCode::Back) return;
    if (settingScreen) {
        hideSetting();
    } else if (creditScreen) {
        hideCredit();
    } else {
        call(Exit, 0);
    }
}

void Intro::showSetting() {
    settingScreen = addOverlay(std::make_shared<SettingScreen>(getWidth(), getHeight(), [this](int code) {
        switch (code) {
        case SettingScreen::Close: return hideSetting();
        case SettingScreen::SignIn: return call(SignIn);
        case SettingScreen::SignOut: return call(SignOut);
        }
    }));
}

void Intro::hideSetting() {
    if (!settingScreen) return;
    ui::playSound("button2");
    // Even a delay of 0 puts the removal off, which matters because the settings' own close
    // handler may be what is running now. Until then settingScreen stays set.
    delayer.addDelay(0, [this] { removeOverlayChild(std::exchange(settingScreen, nullptr)); });
    // The switches change GData but do not save it, so closing the settings does.
    GData::getInstance()->flush();
}

void Intro::showCredit() {
    auto* credits = addOverlay(std::make_shared<CreditScreen>(getWidth(), getHeight()));
    credits->setCallback([this](Node*, int code, int) {
        if (code == CreditScreen::Close) hideCredit();
    });
    creditScreen = credits;
}

void Intro::hideCredit() {
    if (!creditScreen) return;
    ui::playSound("button2");
    // The pointer is cleared at once though the node goes later, so a second call in between
    // returns early.
    removeLater(std::exchange(creditScreen, nullptr));
}
