/*
 * Places each piece from the window's size as it was when the bar was built. The row on the left
 * grows through `rowEnd`: the back button sets it and the coins move it on, while the score reads
 * it without moving it. So call `addCoins` before `addScore` when a scene has both.
 */
#include "frontend/ui/top_bar.h"

#include "engine/scene/director.h"
#include "frontend/widgets/score_box.h"

using namespace engine;

namespace ui {

TopBar::TopBar(Click onBack) {
    setContentSize(director().getWinSize());
    const Vec2 at{8, getContentSize().height - 25};
    rowEnd = add(button("images/back_btn.png", std::move(onBack)), at, anchor::left)->getBoundingBox().right();
}

CoinCounter* TopBar::addCoins(int coins) {
    auto* counter =
        add(std::make_shared<CoinCounter>(coins), {rowEnd + 4, getContentSize().height - 4}, anchor::topLeft);
    rowEnd = counter->getBoundingBox().right();
    return counter;
}

ScoreBox* TopBar::addScore(int score) {
    auto* box = add(std::make_shared<ScoreBox>(score));
    const Size size = box->getContentSize();
    // The box is placed by its centre: with `rowEnd` at 100 and a width of 80, x is 146 and the
    // left edge 106.
    box->setPosition({rowEnd + 6 + size.width / 2, getContentSize().height - 8 - size.height / 2});
    return box;
}

ItemsButton* TopBar::addItems(Click click) {
    const Size size = getContentSize();
    return add(std::make_shared<ItemsButton>(std::move(click)), {size.width - 30, size.height - 30});
}

Button* TopBar::addLeaderboard(Click click) {
    const Size size = getContentSize();
    return add(plainButton("images/leaderboard_small.png", std::move(click)), {size.width - 8, size.height},
               anchor::topRight);
}

}  // namespace ui
