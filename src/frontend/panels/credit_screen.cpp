/*
 * Builds a modal panel of credits laid out from the frame's rectangle; closing it is only
 * reported, as Close through call.
 */
#include "frontend/panels/credit_screen.h"

#include "frontend/ui/basics.h"
#include "frontend/ui/dialog_frame.h"

using namespace engine;

CreditScreen::CreditScreen(float width, float height) {
    ui::makeModal(*this, {width, height});
    const Rect frame = ui::DialogFrame::addTo(*this, "Kredit", [this] { call(Close, 0); })->getBoundingBox();

    Vec2 at{frame.left() + 38, frame.top() - 83};
    for (const char* role : {"Programming", "Content & QA", "Graphics", "Music & Sound FX"}) {
        addLine(role, "Tim Gimo", at);
        // An entry takes 85 units: the name starts 28 below its role, which leaves 57 down to the
        // next role.
        at.y -= 85;
    }
    add(ui::label("VantoGames16 & Rimbalu", 20), {width / 2, 45});
    add(ui::label("2019", 20), {width / 2, 20});
}

void CreditScreen::addLine(const std::string& role, const std::string& name, Vec2 topLeft) {
    add(ui::label(role, 22), topLeft, anchor::topLeft);
    add(ui::label(name, 26, {60, 97, 36}), topLeft - Vec2{0, 28}, anchor::topLeft);
}
