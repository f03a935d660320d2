/*
 * Tests the widgets that take touches: a button with a picture, an invisible area, a blocking
 * layer and the panel that holds them. Simulated touches land on a panel lying over a floor, and
 * the floor counts the ones that get through, which tells a swallowed touch from an ignored one.
 * Clicks and reported codes are collected in the fixture. Waits between press and check give the
 * button's scaling time to finish.
 */
#include "framework/inv_button.h"
#include "framework/layer_block.h"
#include "framework/n_button.h"
#include "framework/node_cb.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The panel at (150, 200) plus the widget's (50, 100) is the middle of a 100 by 60 face, which
// spans 150 to 250 across and 270 to 330 upwards.
const Vec2 inside{200, 300};
const Vec2 outside{400, 300};

NodePtr face() {
    auto node = std::make_shared<Node>();
    node->setContentSize({100, 60});
    return node;
}

/// A panel over a floor that counts the touches which get through.
class TouchWidgetTest : public EngineTest {
protected:
    TouchWidgetTest() {
        // Added before the panel and so beneath it. Returning false leaves the touch unclaimed;
        // the floor only counts it.
        scene().add(std::make_shared<Node>())->setTouchListener({.began = [this](const Touch&) {
            ++floorTouches;
            return false;
        }});
        panel = scene().add(std::make_shared<NodeCB>(), {150, 200});
    }

    NButton* addButton() {
        NButton* button = panel->add(NButton::create(face()), {50, 100});
        button->setClickListener([this](NButton*) { ++clicks; });
        return button;
    }

    InvButton* addArea() {
        InvButton* area = panel->add(InvButton::create({100, 60}), {50, 100});
        area->setListener([this](int code) { codes.push_back(code); });
        return area;
    }

    NodeCB* panel = nullptr;
    int floorTouches = 0;
    int clicks = 0;
    std::vector<int> codes;
};

TEST_F(TouchWidgetTest, AButtonShrinksWhileHeldAndClicksOnRelease) {
    const NButton* button = addButton();
    // The far corner still belongs to the area.
    EXPECT_TRUE(button->isPointInside({250, 330}));
    player.press(inside);
    player.wait(0.3f);
    EXPECT_FLOAT_EQ(button->getScale().x, 0.9f);
    EXPECT_EQ(clicks, 0);
    // The area shrinks towards its bottom left.
    EXPECT_TRUE(button->isPointInside({150, 270}));
    // 0.9 of 100 is 90, so the area now ends at 240.
    EXPECT_FALSE(button->isPointInside({241, 300}));

    player.release();
    player.wait(0.3f);
    EXPECT_FLOAT_EQ(button->getScale().x, 1);
    player.tap(outside);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(floorTouches, 1);
}

TEST_F(TouchWidgetTest, APressThatIsBrokenOffSpringsBackWithoutAClick) {
    NButton* button = addButton();
    // Each one breaks the press while the finger is still down, and coming back to the button must
    // not revive it.
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"slid out and back",
         [&] {
             player.moveTo(outside);
             player.moveTo(inside);
         }},
        {"cancelled", [] { director().getInput().cancel(); }},
        {"disabled", [&] { button->setEnable(false); }},
    };
    for (const auto& [how, interrupt] : interruptions) {
        player.press(inside);
        player.wait(0.3f);
        interrupt();
        player.wait(0.4f);
        EXPECT_FLOAT_EQ(button->getScale().x, 1) << how;
        // Enabled again before the release, so a missing click is due to the broken press and not
        // to a disabled button.
        button->setEnable(true);
        player.release();
        EXPECT_EQ(clicks, 0) << how;
    }
    player.tap(inside);
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchWidgetTest, AButtonThatIsDisabledOrInAHiddenPanelSwallowsButAHiddenOneDoesNot) {
    NButton* button = addButton();
    const NodePtr grey = face();
    button->setDisableImage(grey);
    button->setEnable(false);
    EXPECT_TRUE(grey->isVisible() && !button->getNode()->isVisible());
    player.tap(inside);
    button->setEnable(true);
    EXPECT_TRUE(!grey->isVisible() && button->getNode()->isVisible());

    // Hiding the parent does not stop the button from taking touches, whereas hiding the button
    // itself does, as the next tap shows.
    panel->setVisible(false);
    player.tap(inside);
    EXPECT_EQ(floorTouches, 0);

    panel->setVisible(true);
    button->setVisible(false);
    player.tap(inside);
    EXPECT_EQ(floorTouches, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(TouchWidgetTest, AnInvisibleAreaReportsPressReleaseAndClick) {
    InvButton* area = addArea();
    player.tap(inside);
    // Code 0 is the press, 1 the release and 2 the click. The exchange empties the list for the
    // next case.
    EXPECT_THAT(std::exchange(codes, {}), ElementsAre(0, 1, 2));

    // The second argument is a distance, so the touch ends outside: a release is reported but no
    // click.
    player.swipe(inside, outside - inside);
    EXPECT_THAT(std::exchange(codes, {}), ElementsAre(0, 1));

    player.press(inside);
    // The cancel already counts as the release, and the real one that follows adds nothing.
    director().getInput().cancel();
    player.release();
    EXPECT_THAT(std::exchange(codes, {}), ElementsAre(0, 1));

    area->setEnable(false);
    player.tap(inside);
    EXPECT_THAT(codes, IsEmpty());
    // The disabled area reports nothing but still keeps the touch from the floor.
    EXPECT_EQ(floorTouches, 0);
}

TEST_F(TouchWidgetTest, TheShadeLiesExactlyOverTheArea) {
    const InvButton* area = panel->add(InvButton::create(100, 60, true), {50, 100});
    // The area is placed by its middle, so its corner is at 200 - 50 and 300 - 30.
    EXPECT_EQ(area->getChildren().at(0)->getWorldBoundingBox(), (Rect{150, 270, 100, 60}));
}

TEST_F(TouchWidgetTest, ABlockMakesAPanelModalAndThePanelReportsAsItself) {
    // Added before the button, so it lies behind it: the button still gets its tap, while the
    // block stops those that miss.
    panel->addChild(LayerBlock::create({0, 0, 0, 120}));
    addButton()->setClickListener([this](NButton*) { panel->call(2, 7); });
    // A strict mock fails on any call that was not expected, so the tap on the bare block must not
    // reach the owner.
    testing::StrictMock<testing::MockFunction<void(Node*, int, int)>> owner;
    panel->setCallback(owner.AsStdFunction());
    EXPECT_CALL(owner, Call(panel, 2, 7));

    player.tap(Vec2(5, 5));
    player.tap(inside);
    EXPECT_EQ(floorTouches, 0);
}

}  // namespace
