#pragma once

#include "core/items/cast.h"
#include "framework/node_cb.h"

/// The badge that invites the player to tell a friend about the game, centred on its position. Its owner fades it in
/// and, on a tap, opens the `ShareScreen` of the badge's friend.
class Share final : public NodeCB {
public:
    enum Code { Tapped = 0 };
    /// An unknown kind shows as `WithFace`.
    enum Kind { WithFace = 0, Compact = 1 };

    Share(FriendId friendId, int kind);

    /// Gundil (2) stays out of it: Saprol (1) takes his place.
    const FriendId friendId;
};
