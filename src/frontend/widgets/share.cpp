#include "frontend/widgets/share.h"

#include "framework/n_button.h"
#include "frontend/ui/basics.h"

using namespace engine;

Share::Share(FriendId id, int kind) : friendId(id == 2 ? 1 : id) {
    const auto picture = Sprite::create(kind == Compact ? "images/share2.png" : "images/share.png");
    if (kind != Compact) picture->add(Sprite::create(cast::head(friendId)), {73, ui::middleOf(*picture).y});
    picture->setCascadeOpacityEnabled(true);
    setContentSize(picture->getContentSize());
    setCascadeOpacityEnabled(true);
    add(NButton::create(picture))->setClickListener([this](NButton*) { call(Tapped, 0); });
}
