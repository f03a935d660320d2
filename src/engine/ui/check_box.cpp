/*
 * Stacks a cross on a background sprite and keeps the selected state solely in the cross's
 * visibility.
 */
#include "engine/ui/check_box.h"

namespace engine {

CheckBox::CheckBox(const std::string& background, const std::string& crossPicture) {
    const Size size = add(Sprite::create(background), {0, 0}, anchor::bottomLeft)->getContentSize();
    setContentSize(size);
    cross = add(Sprite::create(crossPicture), {size.width / 2, size.height / 2});
    setSelected(false);
}

void CheckBox::onClick() {
    setSelected(!isSelected());
    // The state has flipped by now, so the listener hears the new one.
    if (changeListener) changeListener(isSelected());
}

}  // namespace engine
