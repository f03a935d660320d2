/*
 * Tests the base scene of a game: its layers, camera, delayed calls, queued removals and key
 * reports. The fixture shows a scene whose inner parts are opened up, and the tests add plain
 * sized nodes to it, step frames and inspect parents, positions and running actions. Within a
 * frame the delayed calls come before the queued removals, which several expectations rely on. The
 * layout tests use static helpers that work on a node alone.
 */
#include "framework/stage_game.h"

#include "framework/tile_parallax.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Lifts the named members to public so that tests can reach them, and reports each key to the
// callback as code 1 for down and 2 for up.
struct OpenScene : StageGame {
    using StageGame::background, StageGame::stage, StageGame::overlay, StageGame::camera, StageGame::delayer;

    void onKeyDown(KeyCode key) override { call(1, static_cast<int>(key)); }
    void onKeyUp(KeyCode key) override { call(2, static_cast<int>(key)); }
};

struct Leaver : Node {
    void onExit() override {
        // The base class goes first, so the hook runs on a node that has already left. The hook
        // must be set by then, since calling an empty std::function throws.
        Node::onExit();
        whenLeaving();
    }

    std::function<void()> whenLeaving;
};

NodePtr picture(Size size) {
    auto node = std::make_shared<Node>();
    node->setContentSize(size);
    return node;
}

class StageGameTest : public EngineTest {
protected:
    OpenScene* game = show(std::make_shared<OpenScene>());
};

TEST_F(StageGameTest, TheCameraMovesOnlyTheStageWhichLiesBetweenBackgroundAndOverlay) {
    const Node* panel = game->addOverlay(picture({}), {10, 20});
    const Node* hero = game->add(picture({}), {110, 20});
    // The view is 540 by 960 with its middle at (270, 480). Looking at x = 370 shifts the stage
    // left by 100, which puts the hero at 110 over the panel at 10.
    game->camera.lookAt(370, 480);

    EXPECT_THAT(game->getChildren(),
                ElementsAre(game->background->shared_from_this(), hero->getParent()->shared_from_this(),
                            panel->getParent()->shared_from_this()));
    EXPECT_EQ(hero->getWorldBoundingBox(), panel->getWorldBoundingBox());
    EXPECT_EQ(game->getStagePosition({10, 20}), Vec2(110, 20));

    game->camera.setDefaultZoom(2);
    player.step();
    EXPECT_EQ(game->getStagePosition(hero->getWorldBoundingBox().center()), Vec2(110, 20));
    // Zoom 2 shows twice as much in each direction: 1080 by 1920 around (370, 480), so the left
    // edge is 370 - 540 = -170.
    EXPECT_EQ(game->getCameraBound(), (Rect{-170, -480, 1080, 1920}));
}

TEST_F(StageGameTest, AddingAgainBringsANodeToTheFrontAndRemovingAlwaysCleansUp) {
    const NodePtr first = picture({}), second = picture({});
    for (const NodePtr& node : {first, second}) game->add(node)->runAction(action::fadeOut(9));
    // The node is on the stage already. It moves to the end of the list, which is the front, and
    // loses its running action.
    game->addChild(first);
    EXPECT_THAT(game->stage->getChildren(), ElementsAre(second, first));
    EXPECT_EQ(first->getNumberOfRunningActions(), 0);

    // The action is stopped even though the flag says false.
    game->removeChild(second.get(), false);
    EXPECT_EQ(second->getNumberOfRunningActions(), 0);

    // Moves the node off the stage and into the overlay. Removing it from the stage then does
    // nothing, because each remover only handles its own layer.
    game->addOverlayChild(second);
    game->removeChild(second.get());
    EXPECT_EQ(second->getParent(), game->overlay);
    game->removeOverlayChild(second.get());
    EXPECT_EQ(second->getParent(), nullptr);
}

TEST_F(StageGameTest, ARemovalQueuedByADelayedCallIsThisFrameAndOneQueuedByARemovalTheNext) {
    auto* leaver = game->addOverlay(std::make_shared<Leaver>());
    Node* follower = game->add(picture({}));
    int exits = 0;
    leaver->whenLeaving = [&] {
        ++exits;
        // Runs in the middle of the removal pass, so this entry has to wait for the next frame.
        game->removeLater(follower);
    };
    game->delayer.addDelay(0, [&] {
        game->removeLater(leaver);
        // A node queued twice still leaves only once, as the exit count shows.
        game->removeLater(leaver);
    });

    player.step();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(game->stage->getChildren().size(), 1u);
    player.step();
    EXPECT_TRUE(game->stage->getChildren().empty());
}

TEST_F(StageGameTest, TheQueueKeepsANodeAliveUntilThePass) {
    Node* panel = game->addOverlay(picture({}));
    const auto watch = panel->weak_from_this();
    game->removeLater(panel);
    game->removeLater(nullptr);
    // The node has no parent from here on, and detached nodes are released next, so only the
    // queue's own reference keeps it alive.
    game->removeOverlayChild(panel);
    releaseDetachedNodes();
    EXPECT_FALSE(watch.expired());
    player.step();
    EXPECT_TRUE(watch.expired());
}

TEST_F(StageGameTest, KeysReachTheHooksAndTheOwnerMayHangUpWhileItHearsAReport) {
    std::vector<int> codes;
    game->setCallback([this, &codes, back = std::vector{static_cast<int>(KeyCode::Back)}](int code, int value) {
        // Replaces the callback while it is running. The next line still reads the captured
        // vector, so the callable must live until it returns. The second key press is then heard
        // by nobody.
        if (code == 2) game->setCallback(nullptr);
        if (value == back.front()) codes.push_back(code);
    });
    for (int presses = 0; presses < 2; ++presses) {
        player.pressKey(KeyCode::Back);
        player.step();
    }
    EXPECT_THAT(codes, ElementsAre(1, 2));
}

TEST_F(StageGameTest, AReplacedSceneIsCleanedUpUnlessItHasASecondOwner) {
    const NodePtr actor = picture({});
    game->add(actor)->runAction(action::fadeOut(9));
    // A second owner. While it exists, replacing the scene leaves the actor's action running; once
    // it is moved into show(), the next replacement cleans up.
    auto keeper = std::static_pointer_cast<OpenScene>(game->shared_from_this());
    show(std::make_shared<Scene>());
    player.step();
    EXPECT_EQ(actor->getNumberOfRunningActions(), 1);

    show(std::move(keeper));
    show(std::make_shared<Scene>());
    EXPECT_EQ(actor->getNumberOfRunningActions(), 0);
}

TEST_F(StageGameTest, ABackgroundCoversTheWindow) {
    const NodePtr square = picture({480, 480}), tall = picture({270, 960});
    // The scale is the larger of the two ratios: 960 / 480 = 2 for the square and 540 / 270 = 2
    // for the tall one. The flags centre across and upwards; without one the picture starts at the
    // left or bottom edge, so the square, now 960 wide, has its middle at 480.
    game->addBackground(square, false, true);
    game->addBackground(tall, true, false);
    EXPECT_EQ(square->getScale().x, 2);
    EXPECT_EQ(square->getPosition(), Vec2(480, 480));
    EXPECT_EQ(tall->getScale().x, 2);
    EXPECT_EQ(tall->getPosition(), Vec2(270, 960));

    game->removeBackground(square.get());
    EXPECT_THAT(game->background->getChildren(), ElementsAre(tall));
    game->clearBackground();
    EXPECT_EQ(tall->getParent(), nullptr);
}

TEST_F(StageGameTest, PicturesAreSizedAgainstABoxTheWindowOrThePixels) {
    player.options.window = {1080, 1920};
    // The new window size takes effect with the restart. The scene still measures 540 by 960
    // units, so one unit is two pixels.
    restart();
    const NodePtr node = picture({100, 50});
    const auto placed = [&] {
        return Rect{node->getPosition().x, node->getPosition().y, node->getContentSize().width,
                    node->getContentSize().height};
    };

    // The box is covered, not fitted into: the larger of 50 / 100 and 50 / 50 is 1, so the size
    // stays. The second call doubles it, as 200 / 100 is 2.
    StageGame::fitSize(node.get(), 50, 50, true, false);
    EXPECT_EQ(placed(), (Rect{270, 25, 100, 50}));
    StageGame::fitSize(node.get(), 200, 50, false, true);
    EXPECT_EQ(placed(), (Rect{100, 480, 200, 100}));
    // The margin of 20 counts on each side: 960 + 40 over a height of 100 is a scale of 10, giving
    // 2000 by 1000. The left edge lies at -20, hence 1000 - 20 = 980.
    StageGame::fillScreen(node.get(), false, false, 20);
    EXPECT_EQ(placed(), (Rect{980, 480, 2000, 1000}));
    // Takes the size as pixels, so 2000 by 1000 becomes 1000 by 500 units. Across, where the flag
    // is false, the position still reads 980.
    StageGame::fitScreen(node.get(), false, true);
    EXPECT_EQ(placed(), (Rect{980, 480, 1000, 500}));
}

TEST_F(StageGameTest, ParallaxSlidesWithTheCameraUnlessItsWorldIsAsWideAsTheView) {
    const auto hills = std::make_shared<TileParallax>(Size{740, 100}, 1540);
    const auto sky = std::make_shared<TileParallax>(Size{740, 100}, 540);
    game->addParallax(hills);
    game->addParallax(sky);
    // The hills' world leaves 1540 - 540 = 1000 to scroll and the tile 740 - 540 = 200. Half of
    // the way is therefore -100. The sky's world leaves 0, which must not become a divisor.
    game->camera.setLeft(500);
    player.step();
    EXPECT_EQ(hills->getPosition().x, -100);
    EXPECT_EQ(sky->getPosition().x, 0);
}

}  // namespace
