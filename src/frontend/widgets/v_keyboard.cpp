/*
 * Lays out three centred rows of letter keys with a wide key on either side of the last row, and
 * turns taps into codes for the owner. `createButtons` also collects the keys in `keys`, which the
 * limited keyboard walks to enable or disable them by tag. Its pool is compared with the typed
 * text on each `onInputCheck`, so the owner has to call that after every change of the text.
 */
#include "frontend/widgets/v_keyboard.h"

#include <algorithm>

#include "frontend/ui/basics.h"
#include "frontend/ui/buttons.h"

using namespace engine;

namespace {

constexpr float keyPitch = 44.2f;
// Added to `keyPitch`, this puts the centres of neighbouring keys about 53.1 apart.
constexpr float keyGap = 98.0f / 11;
constexpr float keyPressDepth = 3;

void setUsable(Button& key, bool usable) {
    key.setEnabled(usable);
    key.getTitleLabel()->setTextColor(usable ? palette::leaf : Color{8, 12, 4, 66});
}

}  // namespace

VKeyboard::VKeyboard(float width) {
    setContentSize({width, height});
    addChild(std::make_shared<LayerColor>(Color{255, 255, 255, 144}, getContentSize()));
    add(createButtons("QWERTYUIOP"), {width / 2, 200});
    add(createButtons("ASDFGHJKL"), {width / 2, 128});
    const Node* lastRow = add(createButtons("ZXCVBNM"), {width / 2, 56});

    // A row's width ends at the centres of its outer keys, so the 64 is counted from there: seven
    // letters span about 318.7, which puts the wide keys about 223 from the middle.
    const Vec2 aside{lastRow->getContentSize().width / 2 + 64, 0};
    Button* back = addWideKey(Back, lastRow->getPosition() + aside);
    back->add(Sprite::create("key_back.png"), ui::middleOf(*back) - Vec2{4, 0});
    addWideKey(Clear, lastRow->getPosition() - aside)->setTitleLabel(ui::label("CLR", 24, palette::leaf));
}

NodePtr VKeyboard::createButtons(std::string_view letters) {
    auto row = std::make_shared<Node>();
    // Measured from the first key's centre to the last one's: ten letters make nine steps, about
    // 478, so `x` runs from -239 to 239.
    const float span = (static_cast<float>(letters.size()) - 1) * (keyPitch + keyGap);
    float x = -span / 2;
    for (const char letter : letters) {
        const auto click = [this, letter] {
            keyClick(letter);
            ui::playSound("button_answ");
        };
        Button* key = row->add(ui::button("vkey.png", click, "vkey_disable.png"), {x, 0});
        key->setTitleLabel(ui::label({letter}, 32, palette::leaf));
        key->setPressDepth(keyPressDepth);
        key->setTag(letter);
        keys.push_back(key);
        row->setContentSize({span, key->getContentSize().height});
        x += keyPitch + keyGap;
    }
    return row;
}

Button* VKeyboard::addWideKey(Code code, Vec2 at) {
    const auto click = [this, code] {
        call(code, 0);
        ui::playSound("button_answ");
    };
    Button* key = add(ui::button("vkey2.png", click), at);
    key->setCapInsets({22, 23, 6, 6});
    key->setContentSize({72, key->getContentSize().height});
    key->setPressDepth(keyPressDepth);
    return key;
}

void VKeyboard2::setLetterAll() {
    // Without a pool `onInputCheck` returns early, so keys that the old pool had disabled must be
    // enabled here.
    for (Button* key : keys) setUsable(*key, true);
    letterPool.clear();
}

void VKeyboard2::onInputCheck(const std::string& typed) {
    if (letterPool.empty()) return;
    for (Button* key : keys) {
        // Compares counts, not mere presence: with the pool "ANNA" and "ANA" typed, A is used up
        // (2 of 2) and goes off, while N (1 of 2) stays on.
        setUsable(*key, std::ranges::count(letterPool, key->getTag()) > std::ranges::count(typed, key->getTag()));
    }
}

void VKeyboard2::disableButton(char letter) {
    for (Button* key : keys) {
        if (key->getTag() == letter) setUsable(*key, false);
    }
}
