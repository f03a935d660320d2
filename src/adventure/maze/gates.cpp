/*
 * Gates close every side except the way back when the hero enters and reopen by clearing those
 * closures, while the video gate also polls a setting until a video is ready.
 */
#include "adventure/maze/gates.h"

#include "core/save/settings.h"
#include "engine/scene/sprite.h"

using namespace engine;

Gate::Gate(Type type, Vec2 position, NodePtr view) : Turn(position), view(std::move(view)) {
    setType(type);
}

void Gate::onHeroEnter(Direction walking) {
    for (const Direction way : allDirections) {
        if (way != getOppositeDir(walking)) addDisableDirection(way);
    }
}

bool CoinGate::check(int coinsPickedUp) {
    if (coinsPickedUp < numCoins) return false;
    clearDisableDirection();
    return true;
}

void VideoGate::VNode::update(float dt) {
    timer -= dt;
    if (timer >= 0) return;
    // Set to 1 instead of adding 1, so a long frame gives one call and not a burst.
    timer = 1;
    callback(0);
}

VideoGate::VideoGate(Vec2 position)
    : Gate(Type::VideoGate, position, std::make_shared<VNode>([this](int) { poll(); })),
      videoReady(Settings::rewaredAdsReady) {
    getNode()->add(Sprite::create("q_video.png"), {0, 0}, anchor::bottom);
    if (videoReady) return;
    getNode()->scheduleUpdate();
    noVideoMark = getNode()->add(Sprite::create("no_video.png"), {18, 90});
}

// Runs only if no video was ready at construction, so `noVideoMark` is set here.
void VideoGate::poll() {
    if (!Settings::rewaredAdsReady) return;
    videoReady = true;
    getNode()->unscheduleUpdate();
    noVideoMark->setVisible(false);
}
