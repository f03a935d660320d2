/*
 * The constructor only queues the show on the delayer, and the steps run later at times counted
 * from the start. What `bringIn` adds is kept in `shown` for the fade-out at five seconds, so a
 * piece brought in after that would stay visible.
 */
#include "frontend/screens/splash_screen.h"

#include "frontend/ui/basics.h"

using namespace engine;

SplashScreen::SplashScreen() {
    static constexpr Color textColor{206, 202, 56};
    delayer.addDelay(1.0f, [this] { bringIn(Sprite::create("images/logo_vanto.png"), getHeight() - 50, -100); });
    delayer.addDelay(2.4f, [this] {
        bringIn(ui::label("&", 75, textColor), getHeight() - 250, 0);
        ui::playSound("splash1.ogg");
    });
    delayer.addDelay(3.0f, [this] { bringIn(Sprite::create("images/logo_rimbalu.png"), getHeight() - 250, -100); });
    delayer.addDelay(4.0f, [this] {
        bringIn(ui::label("Mempersembahkan", 40, textColor), 10, 50);
        ui::playSound("splash4.ogg");
    });
    delayer.addDelay(5.0f, [this] {
        for (Node* node : shown) node->runAction(action::fadeOut(1));
    });
    delayer.addDelay(6.0f, [this] { call(Finished); });
}

void SplashScreen::bringIn(NodePtr node, float y, float slide) {
    // The slide starts at `y` rather than ending there: the first logo starts 50 below the top and
    // comes to rest at 150 below it.
    shown.push_back(add(node, {getWidth() / 2, y}));
    node->setOpacity(0);
    node->runAction(action::fadeIn(1));
    node->runAction(action::easeOut(action::moveBy(0.6f, {0, slide}), 10));
}
