#pragma once

#include <functional>
#include <memory>

#include "framework/touch_widget.h"

/// An invisible touch area that reports press, release and click.
class InvButton : public TouchWidget {
public:
    enum Code { Pressed = 0, Released = 1, Clicked = 2 };

    static std::shared_ptr<InvButton> create(float width, float height, bool shade = false);
    static std::shared_ptr<InvButton> create(engine::Size size, bool shade = false);

    /// `shade` darkens the area, to show where it lies.
    InvButton(float width, float height, bool shade = false);

    void setListener(std::function<void(int code)> value) { listener = std::move(value); }

    void onPressed() override;
    void onReleased() override;

private:
    void onClicked() override { report(Clicked); }
    void report(Code code);

    std::function<void(int code)> listener;
};
