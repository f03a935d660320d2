#pragma once

#include "engine/scene/sprite.h"
#include "engine/ui/widget.h"

namespace engine {

/// A box that shows its cross while selected. A click toggles it.
class CheckBox final : public Widget {
public:
    CheckBox(const std::string& background, const std::string& cross);

    bool isSelected() const { return cross->isVisible(); }
    /// Tells the listener nothing.
    void setSelected(bool selected) { cross->setVisible(selected); }
    void setChangeListener(std::function<void(bool selected)> listener) { changeListener = std::move(listener); }

protected:
    void onClick() override;

private:
    Sprite* cross;
    std::function<void(bool)> changeListener;
};

}  // namespace engine
