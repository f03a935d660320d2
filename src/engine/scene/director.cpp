/*
 * Drives a frame: input goes to one tree, then tickers and timed nodes advance by a fixed
 * interval, a waiting scene is swapped in, and the canvas is recorded and rendered. Only one tree
 * hears input at a time, and the cover comes before the running scene. A scene waiting in
 * `nextScene` holds back the running one until `swapScenes`. The view is used unchecked, so
 * `createView` must come before anything that measures or draws.
 */
#include "engine/scene/director.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/canvas.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

/// Takes a root off the screen. It lives on until the end of the frame, like any other detached node.
void retire(std::shared_ptr<Scene> root) {
    if (!root) return;
    // A scene that was replaced before its swap was never entered, so it gets the cleanup without
    // an exit.
    if (root->isRunning()) root->onExit();
    root->cleanup();
    releaseAtEndOfFrame(std::move(root));
}

}  // namespace

// The director keeps only a weak pointer to the function, so the calls stop once its last owner is
// gone.
Ticker::Ticker(Update function) : update(std::make_shared<Update>(std::move(function))) {
    director().tickers.push_back(update);
}

Director::Director(ViewFactory createView) : viewFactory(std::move(createView)), canvas(std::make_unique<Canvas>()) {}

Director::~Director() = default;

void Director::createView(const std::string& title) {
    view = viewFactory(title, attrs);
    winSize = view->getFrameSize();
}

void Director::setDesignResolution(Size design, ResolutionPolicy policy) {
    const Size frame = view->getFrameSize();
    // A 960 by 640 design with a fixed width in a 1920 by 1080 frame becomes 960 by 540.
    winSize = policy == ResolutionPolicy::FixedWidth ? Size{design.width, design.width * frame.height / frame.width}
                                                     : Size{design.height * frame.width / frame.height, design.height};
}

Rect Director::getViewport() const {
    const Size frame = view->getFrameSize();
    // The smaller ratio keeps the whole area visible: 960 by 540 points in a 1920 by 1200 frame
    // scale by 2, leaving bars 60 pixels high. Sides of at least 1 keep `pixelToDesign` from
    // dividing by zero.
    const float scale = std::min(frame.width / winSize.width, frame.height / winSize.height);
    const float width = std::max(1.0f, std::round(winSize.width * scale));
    const float height = std::max(1.0f, std::round(winSize.height * scale));
    return {std::floor((frame.width - width) / 2), std::floor((frame.height - height) / 2), width, height};
}

Vec2 Director::pixelToDesign(Vec2 pixel) const {
    const Rect viewport = getViewport();
    // Pixels count down from the top and design points up from the bottom, hence the subtraction
    // from the frame's height.
    return {(pixel.x - viewport.x) * winSize.width / viewport.width,
            (view->getFrameSize().height - pixel.y - viewport.y) * winSize.height / viewport.height};
}

void Director::replaceScene(std::shared_ptr<Scene> scene) {
    retire(std::exchange(nextScene, std::move(scene)));
}

void Director::setCover(NodePtr node) {
    // A touch claimed in one tree must not go on once another tree takes the input.
    input.cancel();
    retire(std::exchange(coverRoot, nullptr));
    if (!node) return;
    coverRoot = std::make_shared<Scene>();
    coverRoot->addChild(std::move(node));
    coverRoot->onEnter();
}

Node* Director::getCover() const {
    return coverRoot ? coverRoot->getChildren().front().get() : nullptr;
}

void Director::stopAnimation() {
    animating = false;
    input.cancel();
}

void Director::dispatchEvent(const std::string& event, const std::any& data) {
    if (!runningScene) return;
    std::vector<std::pair<Node*, std::function<void(const std::any&)>>> hearers;
    runningScene->forEach([&](Node& node) {
        if (!node.listeners) return;
        for (const auto& [name, listener] : node.listeners->events) {
            if (name == event) hearers.emplace_back(&node, listener);
        }
    });
    // The listeners are copied out first because `forEach` forbids changes to the tree, which a
    // listener may make. One that was taken off or paused by an earlier listener is skipped.
    for (const auto& [node, listener] : hearers) {
        if (node->isActive()) listener(data);
    }
}

void Director::dispatchInput() {
    // With no tree to hear it, input is dropped rather than saved up. While a swap is pending it
    // stays queued for the next scene.
    if (!animating && !coverRoot) input.cancel();
    input.dispatch([this]() -> Node* {
        if (coverRoot) return coverRoot.get();
        return animating && !nextScene ? runningScene.get() : nullptr;
    });
}

void Director::step() {
    if (coverRoot) stepTree(*coverRoot);
    if (!animating) return;

    std::erase_if(tickers, [](const auto& ticker) { return ticker.expired(); });
    // The count is taken beforehand, so a ticker made during an update starts with the next step.
    // The index survives a reallocation, and the locked pointer keeps the function alive while it
    // runs.
    for (std::size_t i = 0, count = tickers.size(); i < count; ++i) {
        if (const auto update = tickers[i].lock()) (*update)(frameInterval);
    }
    if (runningScene && !nextScene) stepTree(*runningScene);
}

void Director::stepTree(Node& root) {
    // Borrowed pointers are enough: whatever is taken off meanwhile lives until the end of the frame.
    timedNodes.clear();
    root.collectTimed(timedNodes);
    for (Node* node : timedNodes) {
        if (node->isActive()) node->stepActions(frameInterval);
    }
    for (Node* node : timedNodes) {
        if (node->isActive() && node->updates) node->update(frameInterval);
    }
}

void Director::swapScenes() {
    if (!nextScene) return;
    // Both pointers are updated before the old scene exits, so a replacement requested from its
    // exit handler waits for the next swap.
    retire(std::exchange(runningScene, std::exchange(nextScene, nullptr)));
    runningScene->onEnter();
}

const Canvas& Director::record() {
    canvas->begin(winSize, getViewport().width / winSize.width);
    if (runningScene) runningScene->visit(*canvas, {});
    if (coverRoot) coverRoot->visit(*canvas, {});
    return *canvas;
}

void Director::draw() {
    getRenderer().renderToView(record(), getViewport());
}

Image Director::capture() {
    draw();
    return getRenderer().readView(view->getFrameSize());
}

void Director::clear() {
    // The waiting scene goes last, which also catches one that an exit handler has just requested.
    setCover(nullptr);
    retire(std::exchange(runningScene, nullptr));
    replaceScene(nullptr);
}

Renderer& Director::getRenderer() {
    view->bindContext();
    if (!renderer) renderer = std::make_unique<Renderer>();
    return *renderer;
}

}  // namespace engine
