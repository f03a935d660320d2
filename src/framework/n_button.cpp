/*
 * Makes a button out of a picture: `setup` takes its size from the picture and starts the touch
 * handling, whose press and release scale the whole node and whose click goes to one listener.
 */
#include "framework/n_button.h"

using namespace engine;

std::shared_ptr<NButton> NButton::create(NodePtr image) {
    return std::make_shared<NButton>(std::move(image));
}

NButton::NButton(NodePtr image) {
    NButton::setup(std::move(image));
}

void NButton::setup(NodePtr picture) {
    image = std::move(picture);
    setCascadeOpacityEnabled(true);
    addChild(image);
    setContentSize(image->getContentSize());
    listenForTouches();
}

void NButton::setDisableImage(NodePtr picture) {
    disabledImage = add(std::move(picture));
    disabledImage->setVisible(false);
}

void NButton::setEnable(bool enable) {
    TouchWidget::setEnable(enable);
    if (!disabledImage) return;
    if (image) image->setVisible(enable);
    disabledImage->setVisible(!enable);
}

bool NButton::isAncestorsVisible(const Node* node) {
    return !node || !node->getParent() || node->getParent()->isShown();
}

void NButton::onPressed() {
    // A refused press leaves `pressed` false, so the touch that follows ends without a release or
    // a click.
    if (!enabled || !isAncestorsVisible(this)) return;
    pressed = true;
    runAction(action::easeBackOut(action::scaleTo(0.2f, 0.9f)));
}

void NButton::onReleased() {
    if (!enabled) return;
    pressed = false;
    runAction(action::easeBackOut(action::scaleTo(0.3f, 1)));
}

void NButton::onClicked() {
    // Called through a copy, so a listener may replace itself while it runs.
    if (const ClickListener listener = clickListener) listener(this);
}
