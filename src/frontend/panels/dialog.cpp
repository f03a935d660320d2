/*
 * Sets up a modal node with one titled frame, kept in panel as the origin for what is added later;
 * closing and confirming reach the owner as codes through call.
 */
#include "frontend/panels/dialog.h"

#include "frontend/ui/basics.h"

using namespace engine;

Dialog::Dialog(float width, float height, const std::string& title) {
    ui::makeModal(*this, {width, height});
    panel = ui::DialogFrame::addTo(*this, title, [this] { call(Closed, 0); });
}

Button* Dialog::addOK(const std::string& caption) {
    return add(ui::captionedButton(ui::Tone::Green, caption, [this] { call(Confirmed, 0); }, {.width = 200}),
               panel->getButtonSpot());
}

void Dialog::addContent(NodePtr node, float dx, float dy) {
    add(std::move(node), panel->getPosition() + Vec2{dx, dy});
}
