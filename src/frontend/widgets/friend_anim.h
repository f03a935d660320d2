#pragma once

#include <string>

#include "engine/scene/node.h"

/// Points at the answer that a friend or an opponent has chosen, and nudges once a second so that the eye finds it.
class FriendAnim final : public engine::Node {
public:
    FriendAnim(const std::string& markerFrame, const std::string& faceFrame);

    void update(float dt) override;

private:
    float countdown = 1;
    engine::Node* marker;
    engine::Action nudgeSequence;
};
