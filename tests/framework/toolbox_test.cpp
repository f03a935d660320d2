/*
 * Covers a mixed set of scene tools: a splash screen, named events, line simplification, fading a
 * node through a texture and the image layers of tile maps. Tests that need the engine show nodes,
 * let time pass and read opacity, events or actual screen pixels. Line simplification is a plain
 * function over numbers and runs without the engine.
 */
#include "engine/scene/sprite.h"
#include "framework/toolbox/douglas_peucker.h"
#include "framework/toolbox/group.h"
#include "framework/toolbox/node_rtt.h"
#include "framework/toolbox/overlay.h"
#include "framework/toolbox/splash.h"
#include "framework/toolbox/tmx_tiled_map_abs.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using ToolboxTest = EngineTest;

TEST_F(ToolboxTest, TheSplashFadesItsLogoInPlaysItsSoundFadesOutAndReportsOnce) {
    const auto logo = std::make_shared<Node>();
    int reports = 0;
    show(std::make_shared<Splash>(logo, "sounds/tick.ogg"))->setCallback([&](int code, int value) {
        EXPECT_TRUE(code == 0 && value == 0);
        ++reports;
    });
    EXPECT_EQ(logo->getPosition(), Vec2(270, 480));

    // The checks fall at 0.3, 3.5, 4.15 and 4.3 seconds: halfway through the fade-in, fully
    // visible with the sound played, almost gone, and reported. The long wait at the end catches a
    // second report.
    player.wait(0.3f);
    EXPECT_NEAR(logo->getOpacity(), 127, 2);
    EXPECT_THAT(player.sounds, IsEmpty());
    player.wait(3.2f);
    EXPECT_EQ(logo->getOpacity(), 255);
    EXPECT_THAT(player.sounds, ElementsAre("tick"));
    player.wait(0.65f);
    EXPECT_LT(logo->getOpacity(), 50);
    EXPECT_EQ(reports, 0);
    player.wait(0.15f);
    EXPECT_EQ(reports, 1);
    player.wait(5);
    EXPECT_EQ(reports, 1);
}

TEST_F(ToolboxTest, AGroupsEventIsHeardByNameBeforeTheCallReturns) {
    auto* overlay = scene().add(std::make_shared<Overlay>());
    EXPECT_TRUE(overlay->init());
    EXPECT_EQ(overlay->getContentSize(), (Size{540, 960}));

    std::string heard;
    // The cast needs the exact stored type, and a string literal passed as std::any is held as
    // const char*. Any other type would throw here.
    overlay->addEventListener("x", [&](const std::any& data) { heard += std::any_cast<const char*>(data); });
    auto* group = scene().add(std::make_shared<Group>());
    // The group is not a parent or child of the overlay, so the event can only find its way by
    // name. "y" has no listener and is ignored.
    group->dispatchEvent("x", "abc");
    group->dispatchEvent("y", "def");
    EXPECT_EQ(heard, "abc");
}

TEST(DouglasPeuckerTest, KeepsThePointsThatReachTheTolerance) {
    // Points are flat x, y pairs. The middle point (5, 4) lies 4 from its line, so tolerance 4
    // keeps it and 4.5 drops it. Of two equally distant points the first is kept; the other is
    // then only about 1.1 from the new line and goes. A single point is doubled as start and end,
    // and an odd last number is dropped.
    const struct {
        std::vector<int> line;
        float tolerance;
        std::vector<int> kept;
    } cases[] = {
        {{0, 0, 5, 5, 10, 10}, 0.1f, {0, 0, 10, 10}},
        {{0, 0, 5, 4, 10, 0}, 4, {0, 0, 5, 4, 10, 0}},
        {{0, 0, 5, 4, 10, 0}, 4.5f, {0, 0, 10, 0}},
        {{0, 0, 4, 4, 6, 4, 10, 0}, 3, {0, 0, 4, 4, 10, 0}},
        {{0, 0, 2, 8, 4, 0, 6, 1, 8, 0, 9, -9, 12, 0}, 2, {0, 0, 2, 8, 4, 0, 8, 0, 9, -9, 12, 0}},
        {{0, 0, 3, 5, 0, 10}, 2.9f, {0, 0, 3, 5, 0, 10}},
        {{0, 0, 3, 5, 0, 10}, 3.1f, {0, 0, 0, 10}},
        {{1, 2}, 1, {1, 2, 1, 2}},
        {{1, 2, 3, 4, 5}, 1, {1, 2, 3, 4}},
        {{}, 1, {}},
    };
    for (const auto& [line, tolerance, kept] : cases) {
        // Holds a leftover value, since simplify must replace the old content and not append to
        // it.
        std::vector<int> result{99};
        DouglasPeucker::simplify(line, tolerance, result);
        EXPECT_EQ(result, kept) << testing::PrintToString(line) << " at " << tolerance;
    }
}

TEST_F(ToolboxTest, AWrappedNodeFadesAsOnePicture) {
    // A red square under a green bar, which covers its upper half and sticks out of the texture.
    auto content = std::make_shared<Node>();
    content->add(std::make_shared<LayerColor>(Color{255, 0, 0}, Size{80, 80}), {-40, -40});
    content->add(std::make_shared<LayerColor>(Color{0, 255, 0}, Size{200, 40}), {-100, 0});
    // An opaque black backdrop, so a faded colour reads as its value times the opacity.
    scene().addChild(std::make_shared<LayerColor>(Color{0, 0, 0}));
    NodeRTT* wrapper = scene().add(NodeRTT::create(content, 100, 100), {270, 480});

    const auto look = [&](std::uint8_t opacity) {
        wrapper->setOpacity(opacity);
        player.step();
        const Image screen = player.screenshot();
        // Image rows count downwards: 460 is in the upper half, where green covers red, and 500 is
        // in the lower, red one. x = 350 is 80 from the middle, outside the texture's 50 but
        // within the bar's 100.
        const Color overlap = screen.at(270, 460), below = screen.at(270, 500), beyond = screen.at(350, 460);
        return std::array<int, 4>{overlap.r, overlap.g, below.r, beyond.g};
    };
    const auto half = testing::AllOf(testing::Ge(126), testing::Le(130));
    // At full opacity the content is drawn without the texture's limits, so the overhanging bar is
    // visible.
    EXPECT_THAT(look(255), ElementsAre(0, 255, 255, 255));
    // Red stays 0 under the half-faded green; fading each child by itself would let it shine
    // through. The overhang is cut off at the texture's edge.
    EXPECT_THAT(look(128), ElementsAre(0, half, half, 0));
    EXPECT_THAT(look(255), ElementsAre(0, 255, 255, 255));

    wrapper->pause();
    EXPECT_TRUE(content->isPaused());
    wrapper->resume();
    EXPECT_FALSE(content->isPaused());
}

class ImageLayerTest : public EngineTest {
protected:
    // Each map gets its own folder with a picture of 4 by 2 pixels, which makes two tiles. The
    // layers text goes in after the tileset, and the result is null if the map cannot be loaded.
    std::shared_ptr<TMXTiledMapABS> mapWith(const std::string& folder, const std::string& layers) {
        player.writeAsset(folder + "/p.png", Image{4, 2, std::vector<Color>(8)});
        player.writeAsset(folder + "/map.tmx",
                          R"(<map orientation="orthogonal" width="1" height="1" tilewidth="2" tileheight="2">
                               <tileset firstgid="1" tilewidth="2" tileheight="2" columns="2" tilecount="2">
                                 <image source="p.png" width="4" height="2"/>
                               </tileset>)" +
                              layers + "</map>");
        return TMXTiledMapABS::create(folder + "/map.tmx");
    }
};

TEST_F(ImageLayerTest, EachMapGivesItsOwnLayersOnceInEveryCall) {
    // The offset 10.7 is cut to 10, and the layer without an image yields no node.
    const auto first = mapWith("a", R"(<imagelayer offsetx="10.7" offsety="-20"><image source="p.png"/></imagelayer>
                                       <imagelayer name="no picture yet"/>
                                       <imagelayer><image source="p.png"/></imagelayer>)");
    const auto second = mapWith("b", "");
    ASSERT_TRUE(first && second);

    // A second call must again give two children, so the layers may not pile up in the map between
    // calls.
    for (int call = 0; call < 2; ++call) {
        const NodePtr layers = first->getImageLayer();
        ASSERT_EQ(layers->getChildren().size(), 2u);
        EXPECT_EQ(layers->getChildren()[0]->getBoundingBox(), (Rect{10, -20, 4, 2}));
        EXPECT_EQ(layers->getChildren()[1]->getBoundingBox(), (Rect{0, 0, 4, 2}));
    }
    EXPECT_THAT(second->getImageLayer()->getChildren(), IsEmpty());
}

TEST_F(ImageLayerTest, AMissingMapIsNull) {
    player.expectError("nowhere.tmx");
    EXPECT_EQ(TMXTiledMapABS::create("nowhere.tmx"), nullptr);
}

}  // namespace
