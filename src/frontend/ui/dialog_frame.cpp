/*
 * Builds the board, the title and the close button from one size, measured from the frame's own
 * bottom left corner.
 */
#include "frontend/ui/dialog_frame.h"

#include "frontend/ui/basics.h"

using namespace engine;

namespace ui {

DialogFrame* DialogFrame::addTo(Node& panel, const std::string& title, Click onClose) {
    const Size size = panel.getContentSize();
    // The frame is placed by its centre, hence the half height: in a panel 800 high it stands at
    // 500, with its top at 740.
    return panel.add(std::make_shared<DialogFrame>(title, std::move(onClose)),
                     {size.width / 2, size.height - 60 - usualSize.height / 2});
}

DialogFrame::DialogFrame(const std::string& title, Click onClose, Size size) {
    setContentSize(size);
    setAnchorPoint(anchor::center);
    add(NineSlice::create("dialog1.png", {34, 80, 365, 16}, size), middleOf(*this));
    add(label(title, 42), {size.width / 2 - 14, size.height - 30});
    add(button("close_btn.png", std::move(onClose)), {size.width - 36, size.height - 36});
}

}  // namespace ui
