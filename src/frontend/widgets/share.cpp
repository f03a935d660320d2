/*
 * Builds a tappable picture, with the friend's face on it unless it is compact. A tap passes
 * through two steps: the inner button reports `Tapped`, and the callback set in `appear` turns
 * that into `onTap` with the friend's id.
 */
#include "frontend/widgets/share.h"

#include "engine/platform/random.h"
#include "framework/n_button.h"
#include "frontend/ui/basics.h"

using namespace engine;

std::shared_ptr<Share> Share::appear(Kind kind, std::function<void(FriendId)> onTap) {
    auto badge = std::make_shared<Share>(random::integer(cast::firstFriend, cast::lastFriend), kind);
    // Copies the id instead of capturing `badge`, which would make the badge own itself through
    // its callback.
    badge->setCallback([onTap = std::move(onTap), id = badge->friendId](Node*, int, int) { onTap(id); });
    badge->setOpacity(0);
    badge->runAction(action::fadeIn(0.3f));
    return badge;
}

Share::Share(FriendId id, int kind) : friendId(id == 2 ? 1 : id) {
    const auto picture = Sprite::create(kind == Compact ? "images/share2.png" : "images/share.png");
    if (kind != Compact) picture->add(Sprite::create(cast::head(friendId)), {73, ui::middleOf(*picture).y});
    // The face is a child of the picture, so without cascading it would not follow the badge's
    // fade.
    picture->setCascadeOpacityEnabled(true);
    setContentSize(picture->getContentSize());
    setCascadeOpacityEnabled(true);
    add(NButton::create(picture))->setClickListener([this](NButton*) { call(Tapped, 0); });
}
