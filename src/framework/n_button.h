#pragma once

#include <functional>
#include <memory>

#include "framework/touch_widget.h"

/// A button made of any centred node. It shrinks a little while held and springs back.
class NButton : public TouchWidget {
public:
    using ClickListener = std::function<void(NButton*)>;

    static std::shared_ptr<NButton> create(engine::NodePtr image);

    /// Takes no touches until `setup`.
    NButton() = default;
    explicit NButton(engine::NodePtr image);
    virtual void setup(engine::NodePtr picture);

    void setClickListener(ClickListener listener) { clickListener = std::move(listener); }
    /// Shown instead of the picture while disabled, from the next `setEnable` on.
    void setDisableImage(engine::NodePtr picture);
    void setEnable(bool enable) override;
    void setId(int value) { id = value; }
    int getId() const { return id; }
    engine::Node* getNode() const { return image.get(); }

    /// The node itself is not looked at.
    static bool isAncestorsVisible(const engine::Node* node);
    void onPressed() override;
    void onReleased() override;

private:
    void onClicked() override;

    ClickListener clickListener;
    engine::NodePtr image;
    engine::Node* disabledImage = nullptr;
    int id = -1;
};
