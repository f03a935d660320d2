/*
 * Stacks wallpaper, balloon and character in a node of the given size, then lets the owner add
 * text and buttons, placed with the help of the balloon's position. A press goes through report to
 * the callback, which may be empty.
 */
#include "frontend/panels/generic_dialog.h"

#include "frontend/ui/basics.h"
#include "frontend/ui/buttons.h"

using namespace engine;

GenericDialog::GenericDialog(NodePtr character, float width, float height, std::function<void(int)> callback)
    : callback(std::move(callback)) {
    setContentSize({width, height});
    addChild(ui::wallpaper(getContentSize()));
    balloon = add(ui::balloon({width - 60, height - 280}), {30, 230}, anchor::bottomLeft);
    add(std::move(character), {20, -2}, anchor::bottomLeft);
}

void GenericDialog::addButtons(const std::string& first, const std::string& second) {
    constexpr float width = 200;
    const Vec2 middle{getContentSize().width / 2, balloon->getPosition().y + 90};
    // Two buttons stand 100 + 20 = 120 to either side, so 240 apart at a width of 200; a single
    // one gets 0 and stays in the middle.
    const Vec2 aside{second.empty() ? 0 : width / 2 + 20, 0};
    add(ui::captionedButton(ui::Tone::Green, first, [this] { report(First); }, {width}), middle + aside);
    if (second.empty()) return;
    add(ui::captionedButton(ui::Tone::Red, second, [this] { report(Second); }, {width}), middle - aside);
}

void GenericDialog::setText(const std::string& text) {
    const Size size = getContentSize();
    add(ui::paragraph(text, 30, palette::black, {size.width - 120, 0}),
        {balloon->getPosition().x + 40, size.height - 100}, anchor::topLeft);
}

void GenericDialog::report(Code code) const {
    if (callback) callback(code);
}
