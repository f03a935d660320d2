/*
 * Runs the application delegate inside an engine and checks the visible size, the pause in the
 * background, and the two ways of reporting to the host. The launch helper starts the player anew
 * for a given window, and the callback test works without a launch.
 */
#include "framework/base_app_delegate.h"

#include "framework/event_tracker.h"
#include "framework/stage_game.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class AppDelegateTest : public testing::Test {
protected:
    void launch(Size window = {540, 960}) {
        // The window size has to be set while the player is stopped, since it is read at the
        // start.
        player.stop();
        player.options.window = window;
        player.start();
        player.getEngine().launch(app);
    }

    // Declared before the player and therefore destroyed after it, so the delegate outlives the
    // engine it was launched in.
    BaseAppDelegate app{"Gimo", 540, 960};
    Player player;
};

TEST_F(AppDelegateTest, TheWholeDesignShowsInAWindowOfAnyShape) {
    // The scale is the smaller of the two ratios to the design size, so nothing of the design is
    // cut off. For 1200 by 1920 the ratios are 2.22 and 2, and 1920 / 2 = 960 with 1200 / 2 = 600:
    // the spare width shows more of the scene.
    const std::pair<Size, Size> cases[] = {
        {{1080, 1920}, {540, 960}}, {{1200, 1920}, {600, 960}}, {{1080, 2400}, {540, 1200}}};
    for (const auto& [window, visible] : cases) {
        launch(window);
        EXPECT_EQ(director().getWinSize(), visible);
        EXPECT_FLOAT_EQ(StageGame::getScreenScale(), 0.5f);
    }
    EXPECT_EQ(director().getGLContextAttrs(), (GLContextAttrs{8, 8, 8, 8, 24, 8}));
}

TEST_F(AppDelegateTest, TheSceneStandsStillInTheBackgroundAndGoesOnAfterwards) {
    launch();
    auto scene = std::make_shared<StageGame>();
    Node* mover = scene->add(std::make_shared<Node>());
    mover->runAction(action::moveBy(1, {60, 0}));
    app.changeScene(scene);
    player.step();

    player.getEngine().enterBackground();
    // Two seconds would be enough to finish the move of one second, so x staying at 0 proves the
    // pause. The half second afterwards then covers 30 of the 60.
    player.wait(2);
    EXPECT_EQ(mover->getPosition().x, 0);
    player.getEngine().enterForeground();
    player.wait(0.5f);
    EXPECT_NEAR(mover->getPosition().x, 30, 0.01);

    EXPECT_FALSE(player.getEngine().hasEnded());
    app.exitApp();
    EXPECT_TRUE(player.getEngine().hasEnded());
}

TEST_F(AppDelegateTest, RequestsAndEventsReachOnlyTheLatestCallback) {
    // Nothing is listening yet. These two calls are neither an error nor saved up, or the strict
    // mocks below would fail on them.
    app.call(1, 1);
    app.trackEvent("early", 1);

    testing::StrictMock<testing::MockFunction<void(int, int)>> replaced, host;
    testing::StrictMock<testing::MockFunction<void(std::string, int)>> analytics;
    app.setCallback(replaced.AsStdFunction());
    // The second callback takes the place of the first, which has no expectation and so fails the
    // test if it is called.
    app.setCallback(host.AsStdFunction());
    app.setEventCallback(analytics.AsStdFunction());
    EXPECT_CALL(host, Call(5, 0));
    EXPECT_CALL(analytics, Call("a b", 2));
    app.call(5, 0);
    app.trackEvent("a b", 2);
}

TEST_F(AppDelegateTest, TheTrackerTurnsBlanksAndDashesIntoUnderscores) {
    launch();
    auto* tracker = Vanto::EventTracker::getInstance();
    tracker->trackEvent("dropped");

    std::vector<std::pair<std::string, int>> events;
    tracker->setCallback([&](const std::string& name, int value) { events.emplace_back(name, value); });
    // Each blank or dash turns into one underscore, so " - " becomes three, while the tab and the
    // exclamation mark stay as they are. The events sent before the callback was set and after the
    // second launch do not arrive.
    tracker->trackEvent("Duel  vs - Welas\t!", 7);
    launch();
    Vanto::EventTracker::getInstance()->trackEvent("after a restart");
    EXPECT_THAT(events, ElementsAre(testing::Pair("Duel__vs___Welas\t!", 7)));

    std::string text = "aba";
    // The search must go on behind the inserted text, because "aa" contains the "a" it looks for
    // and would be replaced without end.
    Vanto::EventTracker::ReplaceStringInPlace(text, "a", "aa");
    EXPECT_EQ(text, "aabaa");
}

}  // namespace
