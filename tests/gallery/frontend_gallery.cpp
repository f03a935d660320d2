#include "gallery/gallery.h"

using engine::KeyCode;

TEST_P(Gallery, FrontEnd) {
    player.launch();
    bridge::setTagline("Kuis Seru Anak Nusantara");
    bridge::setNotificationCoins(25);
    player.wait(4.9f);
    shoot("front-splash");
    player.goToTitle();
    player.wait(1);
    shoot("front-bonus");
    player.wait(3);
    shoot("front-title");

    player.tap("images/setting_btn.png");
    shoot("front-settings");
    player.pressKey(KeyCode::Back);
    player.tap("images/credit_btn.png");
    shoot("front-credits");
    player.pressKey(KeyCode::Back);
    player.pressKey(KeyCode::Back);
    shoot("front-exit");
    player.pressKey(KeyCode::Back);
    player.goToModeSelect();
    shoot("front-modes");
}
