#pragma once

#include <string>

#include "framework/node_cb.h"

/// Who made the game. Its owner takes it off.
class CreditScreen final : public NodeCB {
public:
    enum Code { Close = 0 };

    CreditScreen(float width, float height);

    void addLine(const std::string& role, const std::string& name, engine::Vec2 topLeft);
};
