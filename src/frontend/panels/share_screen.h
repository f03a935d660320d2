#pragma once

#include "core/items/cast.h"
#include "framework/node_cb.h"

/// A friend asks Gimo to invite someone to play, in one of five ways. Its owner takes it off on either code.
class ShareScreen final : public NodeCB {
public:
    enum Code { Later = 0, Invite = 1 };

    ShareScreen(float width, float height, FriendId friendId);
};
