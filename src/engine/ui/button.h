#pragma once

#include <optional>

#include "engine/render/sprite_frame.h"
#include "engine/text/label.h"
#include "engine/ui/widget.h"

namespace engine {

/// A picture that reports clicks, at its picture's size unless given another.
class Button final : public Widget {
public:
    /// Without a pressed picture it darkens while pressed; without a disabled one it turns grey.
    explicit Button(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "");

    void setClickListener(std::function<void()> listener) { clickListener = std::move(listener); }

    /// Makes it a nine-slice with that stretchable centre.
    void setCapInsets(Rect value) { capInsets = value; }
    /// Centres the title anew.
    void setContentSize(Size size) override;

    /// Centres the label on the button, in place of any earlier title.
    void setTitleLabel(std::shared_ptr<Label> label);
    Label* getTitleLabel() const { return title; }
    /// How far the title sinks with the pressed picture's face.
    void setPressDepth(float points) { pressDepth = points; }
    void setHighlighted(bool value) override;

    /// The picture that it shows now.
    const SpriteFrame& getSpriteFrame() const;
    const SpriteFrame& getNormalFrame() const { return normal; }

protected:
    void onClick() override;
    void draw(Canvas& canvas, const Transform& toWorld, Color tint) override;

private:
    void centerTitle();

    SpriteFrame normal;
    std::optional<SpriteFrame> pressed;
    std::optional<SpriteFrame> disabled;
    std::optional<Rect> capInsets;
    Label* title = nullptr;
    float pressDepth = 0;
    std::function<void()> clickListener;
};

}  // namespace engine
