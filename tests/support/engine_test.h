#pragma once

#include <gmock/gmock.h>

#include "support/player.h"

/// A running engine with an empty scene and no game, for testing nodes and services on their own.
class EngineTest : public testing::Test {
protected:
    EngineTest();

    /// Ends the engine and starts another over the same folders, with the player's current options.
    void restart();

    /// Makes it the running scene.
    template <class T>
    T* show(std::shared_ptr<T> next) {
        T* shown = next.get();
        engine::director().replaceScene(std::move(next));
        engine::director().swapScenes();
        return shown;
    }

    static engine::Scene& scene() { return *engine::director().getRunningScene(); }

    Player player;

private:
    void setUpDisplay();
};
