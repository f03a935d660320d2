#pragma once

#include "framework/node_cb.h"

/// Offers a help letter in return for watching a video. It only reports; its owner takes it off.
class VideoHelp final : public NodeCB {
public:
    enum Code { Close = 0, Watch = 1 };

    VideoHelp(float width, float height);
};
