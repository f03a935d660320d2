/*
 * Shows one of up to three pictures, chosen from the state that Widget keeps. Widget turns touches
 * into setHighlighted and onClick; this code answers by moving the title, swapping or shading the
 * picture and calling the listener. The title is a child that is also held by raw pointer, so
 * setTitleLabel has to replace both together.
 */
#include "engine/ui/button.h"

#include "engine/render/canvas.h"
#include "engine/render/pictures.h"

namespace engine {
namespace {

std::optional<SpriteFrame> optionalPicture(const std::string& name) {
    return name.empty() ? std::nullopt : std::optional(pictures().get(name));
}

}  // namespace

Button::Button(const std::string& normal, const std::string& pressed, const std::string& disabled)
    : normal(pictures().get(normal)), pressed(optionalPicture(pressed)), disabled(optionalPicture(disabled)) {
    // The parameter hides the member of the same name, hence `this->`.
    setContentSize(this->normal.size);
}

void Button::setContentSize(Size size) {
    Widget::setContentSize(size);
    centerTitle();
}

void Button::setTitleLabel(std::shared_ptr<Label> label) {
    removeChild(title);
    title = add(std::move(label));
    centerTitle();
}

void Button::centerTitle() {
    const Size size = getContentSize();
    if (title) title->setPosition({size.width / 2, size.height / 2 - (isHighlighted() ? pressDepth : 0)});
}

void Button::setHighlighted(bool value) {
    // Without this return, a repeated call would sink or raise the title twice.
    if (value == isHighlighted()) return;
    Widget::setHighlighted(value);
    // Shifts the title instead of centring it anew, so a position given to it from outside
    // survives a press.
    if (title) title->setPositionY(title->getPosition().y + (value ? -pressDepth : pressDepth));
}

const SpriteFrame& Button::getSpriteFrame() const {
    // Disabled outranks highlighted, and falls back to the normal picture, which draw then greys.
    if (!isEnabled()) return disabled ? *disabled : normal;
    return isHighlighted() && pressed ? *pressed : normal;
}

void Button::onClick() {
    if (clickListener) clickListener();
}

void Button::draw(Canvas& canvas, const Transform& toWorld, Color tint) {
    if (isHighlighted() && !pressed) {
        // The division rounds down, so 255 becomes 212. The tint is a copy, and the caller's
        // colour stays as it was.
        for (std::uint8_t* channel : {&tint.r, &tint.g, &tint.b})
            *channel = static_cast<std::uint8_t>(*channel * 5 / 6);
    }
    const auto shading = !isEnabled() && !disabled ? Canvas::Shading::Grey : Canvas::Shading::Normal;
    const Size size = getContentSize();
    if (capInsets) {
        canvas.nineSlice(getSpriteFrame(), *capInsets, canvas.snap(toWorld), size, tint, shading);
    } else {
        canvas.picture(getSpriteFrame(), canvas.snap(toWorld), {0, 0, size.width, size.height}, tint, shading);
    }
}

}  // namespace engine
