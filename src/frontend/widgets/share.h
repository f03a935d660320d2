#pragma once

#include "core/items/cast.h"
#include "framework/node_cb.h"

/// The badge that invites the player to tell a friend about the game, centred on its position. On a tap its owner
/// opens the `ShareScreen` of the badge's friend.
class Share final : public NodeCB {
public:
    enum Code { Tapped = 0 };
    /// An unknown kind shows as `WithFace`.
    enum Kind { WithFace = 0, Compact = 1 };

    /// The badge of a random friend, fading in.
    static std::shared_ptr<Share> appear(Kind kind, std::function<void(FriendId)> onTap);

    Share(FriendId friendId, int kind);

    /// Gundil (2) stays out of it: Saprol (1) takes his place.
    const FriendId friendId;
};
