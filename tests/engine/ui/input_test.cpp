/*
 * Sends touches and keys through the input queue and checks which nodes hear them, in what order
 * and in which step. Most tests put a button in the middle of the scene and count its clicks. The
 * player's gestures drive whole interactions, while calls made directly on the input fill the
 * queue without a step in between.
 */
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/scroll_view.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

const Vec2 middle{270, 480};

class InputTest : public EngineTest {
protected:
    // The button picture is 40 pixels wide, so a point 30 to the side of its centre lies outside
    // it.
    InputTest() { player.writeAsset("pad.png", Image{40, 40, std::vector<Color>(1600)}); }

    Button* addButton(Node& parent) {
        Button* button = parent.add(std::make_shared<Button>("pad.png"), middle);
        button->setClickListener([this] { ++clicks; });
        return button;
    }

    // Leaves both events in the queue, so a test can pile up several clicks before the next step.
    void queueClick() {
        director().getInput().touchDown(middle);
        director().getInput().touchUp(middle);
    }

    int clicks = 0;
};

TEST_F(InputTest, ATouchGoesDownTheDrawingOrderUntilItIsSwallowed) {
    std::vector<std::string> heard;
    const auto listen = [&](const std::string& name, bool claims, bool swallows) {
        scene()
            .add(std::make_shared<Node>())
            ->setTouchListener({
                .swallows = swallows,
                .began = [=, &heard](const Touch&) { return heard.push_back(name + " began"), claims; },
                .ended = [=, &heard](const Touch&) { heard.push_back(name + " ended"); },
            });
    };
    listen("floor", true, true);
    listen("wall", true, true);
    listen("idle", false, true);
    listen("watcher", true, false);
    player.tap(middle);
    // The node added last is asked first. The watcher claims without swallowing and the idle node
    // declines, so the touch goes on; the wall claims and swallows, so the floor hears nothing.
    // The end reaches just the two that claimed.
    EXPECT_THAT(heard, ElementsAre("watcher began", "idle began", "wall began", "watcher ended", "wall ended"));
}

TEST_F(InputTest, OneClickOrKeyGetsThroughAStepAndTheOthersWait) {
    addButton(scene());
    scene().setKeyListener({.pressed = [this](KeyCode) { ++clicks; }});
    queueClick();
    director().getInput().keyDown(KeyCode::Back);
    queueClick();
    // A click, a key and another click are waiting. Each step lets one of them through, in order,
    // and the fourth step finds nothing left.
    for (const int expected : {1, 2, 3, 3}) {
        player.step();
        EXPECT_EQ(clicks, expected);
    }
}

TEST_F(InputTest, AReplacedSceneGetsNoMoreInput) {
    addButton(scene());
    director().replaceScene(std::make_shared<Scene>());
    // The click is queued after the request for a new scene, with no step between them, and must
    // not reach the old button.
    queueClick();
    player.step(3);
    EXPECT_EQ(clicks, 0);
}

TEST_F(InputTest, AFastMouseMovesOnceAFrame) {
    std::vector<float> moves;
    scene().setTouchListener({.began = [](const Touch&) { return true; },
                              .moved = [&](const Touch& touch) { moves.push_back(touch.delta.x); }});
    player.press({0, 0});
    // Sixteen moves of 1 within one frame must arrive as a single move whose delta is their sum,
    // 16.
    for (int x = 1; x <= 16; ++x) director().getInput().touchMove({x, 0});
    player.step();
    EXPECT_THAT(moves, ElementsAre(16));
}

TEST_F(InputTest, AButtonClicksWhenTheTouchBeginsAndEndsOnIt) {
    const Button* button = addButton(scene());
    // The first swipe begins on the button and ends off it, the second the other way round.
    // Neither is a click.
    player.swipe(middle, {30, 0});
    player.swipe(middle + Vec2{30, 0}, {-30, 0});
    EXPECT_EQ(clicks, 0);

    player.press(middle);
    // Leaving the button during a press takes away its highlight but not the press, so coming back
    // and letting go still clicks.
    player.moveTo({0, 0});
    EXPECT_FALSE(button->isHighlighted());
    player.moveTo(middle);
    EXPECT_TRUE(button->isHighlighted());
    player.release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, WhateverPutsAButtonOutOfReachCancelsItsPressAndKeepsTouchesAway) {
    Node* panel = scene().add(std::make_shared<Node>());
    Button* button = addButton(*panel);
    // Keeps the button alive while the "removed" case has it out of its parent.
    const NodePtr kept = button->shared_from_this();
    // Each entry takes the button out of reach with false and brings it back with true, so the
    // next entry starts from a usable button.
    const std::pair<const char*, std::function<void(bool reachable)>> ways[] = {
        {"hidden", [&](bool on) { button->setVisible(on); }},
        {"hidden parent", [&](bool on) { panel->setVisible(on); }},
        {"disabled", [&](bool on) { button->setEnabled(on); }},
        {"touch off", [&](bool on) { button->setTouchEnabled(on); }},
        {"removed", [&](bool on) { on ? panel->addChild(kept) : button->removeFromParent(); }},
        {"background", [&](bool on) { on ? director().startAnimation() : director().stopAnimation(); }},
        {"covered", [&](bool on) { director().setCover(on ? nullptr : std::make_shared<Node>()); }},
    };
    for (const auto& [way, setReachable] : ways) {
        SCOPED_TRACE(way);
        clicks = 0;
        player.press(middle);
        // The button is within reach again before the release, yet the press must stay cancelled:
        // no highlight and no click.
        setReachable(false);
        setReachable(true);
        EXPECT_FALSE(button->isHighlighted());
        player.release();

        // A touch made while the button is out of reach must be dropped, not kept for later, so
        // the extra step must bring no click. The last tap shows that the button works again.
        setReachable(false);
        player.tap(middle);
        setReachable(true);
        player.step();
        EXPECT_EQ(clicks, 0);
        player.tap(middle);
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(InputTest, ACheckBoxReportsClicksButNotWhatItIsTold) {
    std::vector<bool> reports;
    CheckBox* box = scene().add(std::make_shared<CheckBox>("pad.png", "pad.png"), middle);
    box->setChangeListener([&](bool selected) { reports.push_back(selected); });
    // Selecting by code is not reported. The two reports come from the taps, first to false and
    // then back to true.
    box->setSelected(true);
    player.tap(middle);
    player.tap(middle);
    EXPECT_THAT(reports, ElementsAre(false, true));
}

TEST_F(InputTest, AScrollViewStartsAtTheTopAndStopsAtBothEnds) {
    const auto content = std::make_shared<LayerColor>(Color{}, Size{100, 300});
    scene().addChild(std::make_shared<ScrollView>(Size{100, 100}, content));
    EXPECT_EQ(content->getPosition().y, -200);
    // Content 300 high in a view of 100 can be placed from -200, its top, to 0, its bottom. The
    // drags build on each other: -200 + 50 = -150, then up to the limit 0, then down to -200.
    for (const auto& [drag, y] : {std::pair{50, -150}, {500, 0}, {-500, -200}}) {
        player.swipe({50, 50}, {0, drag});
        EXPECT_EQ(content->getPosition().y, y);
    }
}

}  // namespace
