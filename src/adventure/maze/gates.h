#pragma once

#include <functional>
#include <memory>

#include "adventure/maze/turn.h"

/// A stop where the hero can only go back until it opens. Its view leaves the stage with it.
class Gate : public Turn {
public:
    ~Gate() override { view->removeFromParent(); }

    const engine::NodePtr& getNode() const { return view; }

    void onHeroEnter(Direction walking) override;
    void onHeroExit(Direction /*walking*/) override { clearDisableDirection(); }

protected:
    Gate(Type type, engine::Vec2 position, engine::NodePtr view);

private:
    engine::NodePtr view;
};

/// Opens once enough coins have been picked up in the level. It takes none of them.
class CoinGate final : public Gate {
public:
    CoinGate(engine::Vec2 position, engine::NodePtr view, int price)
        : Gate(Type::CoinGate, position, std::move(view)), numCoins(price) {}

    int getNumCoins() const { return numCoins; }
    /// Opens, if that is enough.
    bool check(int coinsPickedUp);

private:
    int numCoins;
};

/// Opens for a rewarded video. While the host has none it shows a mark, and asks again every second.
class VideoGate final : public Gate {
public:
    /// The gate's view, which calls back about once a second while its update runs.
    class VNode final : public engine::Node {
    public:
        explicit VNode(std::function<void(int)> callback) : callback(std::move(callback)) {}

        void update(float dt) override;

    private:
        float timer = 0;
        std::function<void(int)> callback;
    };

    explicit VideoGate(engine::Vec2 position);

    bool isVideoReady() const { return videoReady; }

private:
    void poll();

    bool videoReady;
    engine::Node* noVideoMark = nullptr;
};
