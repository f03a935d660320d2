#pragma once

#include "core/items/cast.h"
#include "framework/node_cb.h"

class StageGame;

/// A friend asks Gimo to invite someone to play, in one of five ways. Its owner takes it off on either code.
class ShareScreen final : public NodeCB {
public:
    enum Code { Later = 0, Invite = 1 };

    /// A prompt for `scene` to add, wired so that the scene takes it off on either code.
    static std::shared_ptr<ShareScreen> closingIn(StageGame& scene, FriendId friendId, std::function<void()> onInvite);

    ShareScreen(float width, float height, FriendId friendId);
};
