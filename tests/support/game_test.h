#pragma once

#include <gmock/gmock.h>

#include "core/host/bridge.h"
#include "core/save/g_data.h"
#include "support/game_player.h"

/// The whole game, not launched yet.
class GameTest : public testing::Test {
protected:
    /// Once the game is launched.
    static GData& save() { return *GData::getInstance(); }

    GamePlayer player;
};
