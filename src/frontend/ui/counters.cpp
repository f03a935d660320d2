/*
 * Each display builds its sprites once and keeps plain pointers to the children that change, so
 * later calls only alter a text, a scale, a frame or whether a badge is seen. `ItemsButton` looks
 * at the pocket only in `refresh`, so call that after the pocket's content changes.
 */
#include "frontend/ui/counters.h"

#include <array>

#include "core/items/pocket.h"
#include "engine/render/pictures.h"
#include "frontend/ui/basics.h"

using namespace engine;

namespace ui {

CoinCounter::CoinCounter(int coins) : Sprite(pictures().get("coin_counter.png")) {
    // Lets the number fade along with the plate.
    setCascadeOpacityEnabled(true);
    number = add(paragraph("", 32, palette::black, {80, 40}, TextHAlignment::Right, TextVAlignment::Center),
                 {110, getContentSize().height - 23}, anchor::right);
    setCoins(coins);
}

void CoinCounter::setCoins(int coins) {
    number->setString(std::to_string(coins));
    // A fortune shrinks to fit the plate, rather than run over the coin.
    constexpr float room = 68;
    // `max` keeps short numbers at full size and the divisor above zero: a text 136 wide is scaled
    // by 0.5, one 40 wide by 1.
    number->setScale(room / std::max(room, number->getTextSize().width));
}

ItemsButton::ItemsButton(Click click, WhenEmpty whenEmpty) : whenEmpty(whenEmpty) {
    addChild(button("items_small.png", std::move(click)));
    badge = add(Sprite::create("item_counter_bg.png"), {-22, 14});
    number = badge->add(label("0", 20), {13, 13});
    refresh();
}

void ItemsButton::refresh() {
    const std::size_t count = Pocket::getInstance()->getContent().size();
    number->setString(std::to_string(count));
    badge->setVisible(count > 0 || whenEmpty == WhenEmpty::ShowZero);
}

ProgressDots::ProgressDots(int count) {
    // The offset centres the row: three dots stand at -40, 0 and 40.
    for (int i = 0; i < count; ++i) dots.push_back(add(Sprite::create("q_count.png"), {40 * i - 20 * (count - 1), 0}));
}

void ProgressDots::setMark(int index, Mark mark) {
    static constexpr std::array frames{"q_count.png", "q_count_correct.png", "q_count_wrong.png", "q_count_cong.png"};
    // The frames follow the order of `Mark`. `Current` has the same value as `Wrong`, so both show
    // the third picture.
    if (index >= 0 && index < std::ssize(dots)) dots[index]->setSpriteFrame(frames[static_cast<int>(mark)]);
}

}  // namespace ui
