/*
 * Runs a scene as three stacked layers, with ordinary children routed to the middle one, the
 * stage. Each step fires delayed calls, moves the camera, slides the parallax backdrops to match
 * it and at last removes the nodes queued by `removeLater`. The fitting helpers size pictures
 * against the window by a common cover factor.
 */
#include "framework/stage_game.h"

#include <algorithm>

#include "engine/scene/director.h"
#include "framework/tile_parallax.h"

using namespace engine;

namespace {

Size windowSize() {
    return director().getWinSize();
}

Size scaled(Size size, float factor) {
    return {size.width * factor, size.height * factor};
}

/// The least factor by which `picture` covers `box`.
float coverFactor(Size picture, Size box) {
    // The larger ratio wins, so a side may overhang: a 400 x 300 picture in an 800 x 480 box gives
    // max(2, 1.6) = 2 and shows at 800 x 600. Both sides of the picture must be non-zero.
    return std::max(box.width / picture.width, box.height / picture.height);
}

/// Centres a picture that shows at `size`, or else puts it `margin` beyond the left or bottom edge.
void place(Node& sprite, Size size, bool centerX, bool centerY, float margin = 0) {
    sprite.setPosition({centerX ? windowSize().width / 2 : size.width / 2 - margin,
                        centerY ? windowSize().height / 2 : size.height / 2 - margin});
}

}  // namespace

template <class T>
T* StageGame::addLayer(std::shared_ptr<T> layer) {
    // Named with `Scene::`, since this class's own `addChild` goes through `stage`, which is not
    // set yet while the first layers are made.
    Scene::addChild(layer);
    return layer.get();
}

StageGame::StageGame()
    : background(addLayer(Layer::create())),
      stage(addLayer(std::make_shared<Stage>())),
      overlay(addLayer(Layer::create())),
      camera(getWidth(), getHeight(), stage) {
    scheduleUpdate();
    setKeyListener({
        .pressed = [this](KeyCode key) { onKeyDown(key); },
        .released = [this](KeyCode key) { onKeyUp(key); },
    });
}

void StageGame::call(int code, int value) {
    // A copy, since the owner may replace the callback from inside it.
    if (const Callback report = callback) report(code, value);
}

void StageGame::addChild(NodePtr child) {
    stage->removeChild(child.get());
    stage->addChild(std::move(child));
}

void StageGame::removeChild(Node* child, bool /*cleanup*/) {
    stage->removeChild(child);
}

void StageGame::removeLater(Node* node) {
    if (!node) return;
    NodePtr held = node->shared_from_this();
    // The queue shares ownership, so a queued node outlives its parent's hold on it, and a node
    // queued twice is kept once. The node must itself be owned by a `shared_ptr`.
    if (std::ranges::find(removalQueue, held) == removalQueue.end()) removalQueue.push_back(std::move(held));
}

void StageGame::removeQueued() {
    // What an exit handler queues meanwhile waits for the next step.
    const auto count = std::ssize(removalQueue);
    // By index, since a handler that queues another node may reallocate the vector.
    for (int i = 0; i < count; ++i) removalQueue[i]->removeFromParent();
    removalQueue.erase(removalQueue.begin(), removalQueue.begin() + count);
}

void StageGame::addBackground(NodePtr sprite, bool centerX, bool centerY) {
    const float factor = coverFactor(sprite->getContentSize(), windowSize());
    sprite->setScale(factor);
    place(*sprite, scaled(sprite->getContentSize(), factor), centerX, centerY);
    background->addChild(std::move(sprite));
}

void StageGame::addParallax(std::shared_ptr<TileParallax> node) {
    background->addChild(node);
    parallaxNodes.push_back(std::move(node));
}

void StageGame::updateParallax() {
    for (const auto& node : parallaxNodes) {
        const float travel = node->getWorldWidth() - camera.getWidth();
        const float share = travel == 0 ? 0 : camera.getLeft() / travel;
        // With a world of 3000, a camera 1000 wide and its left at 500, the share is 500 / 2000 =
        // 0.25, so a backdrop 1400 wide stands at -0.25 * 400 = -100.
        node->setPositionX(-share * (node->getContentSize().width - camera.getWidth()));
    }
}

float StageGame::getWidth() {
    return windowSize().width;
}

float StageGame::getHeight() {
    return windowSize().height;
}

float StageGame::getScreenScale() {
    return coverFactor(director().getView()->getFrameSize(), windowSize());
}

void StageGame::fitSize(Node* sprite, float width, float height, bool centerX, bool centerY) {
    const Size size = sprite->getContentSize();
    sprite->setContentSize(scaled(size, coverFactor(size, {width, height})));
    place(*sprite, sprite->getContentSize(), centerX, centerY);
}

void StageGame::fillScreen(Node* sprite, bool centerX, bool centerY, float margin) {
    fitSize(sprite, getWidth() + 2 * margin, getHeight() + 2 * margin, centerX, centerY);
    // Places it again, as `fitSize` knows no margin: with 10, a side that is not centred starts at
    // -10.
    place(*sprite, sprite->getContentSize(), centerX, centerY, margin);
}

void StageGame::fitScreen(Node* sprite, bool centerX, bool centerY) {
    sprite->setContentSize(scaled(sprite->getContentSize(), getScreenScale()));
    if (centerX) centerActorX(sprite);
    if (centerY) centerActorY(sprite);
}

Vec2 StageGame::getStagePosition(Vec2 point) const {
    return (point - stage->getPosition()) * camera.getZoom();
}

Rect StageGame::getCameraBound() const {
    return {camera.getLeft(), camera.getBottom(), camera.getWidth(), camera.getHeight()};
}

void StageGame::update(float dt) {
    runDelay(dt);
    camera.update(dt);
    updateParallax();
    removeQueued();
}

void StageGame::onEnter() {
    Scene::onEnter();
    activateListeners();
}

void StageGame::cleanup() {
    // A weak pointer adds nothing to the count, so 1 means a single owner.
    if (weak_from_this().use_count() <= 1) Scene::cleanup();
}
