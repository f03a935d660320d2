/*
 * Poses a skeleton of two bones and one picture and checks where the picture is drawn. The fixture
 * writes picture, atlas and skeleton as assets and loads them into the scene, and the matcher
 * reduces the drawn vertices to a centre that the tests compare with positions worked out by hand.
 * Damaged copies of the two texts then check the error messages.
 */
#include "engine/scene/skeleton.h"

#include "drawing.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

// At density 2 the 4 by 4 pixel picture covers 2 by 2 units.
const std::string atlas = R"({"texture": "arm.png", "density": 2, "pictures": {"hand": [0, 0, 4, 4]}})";
const std::string arm = R"({
    "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10}],
    "slots": [{"bone": "arm", "picture": "hand", "y": 20}],
    "animations": {
        "wave": {"duration": 2, "bones": {"arm": {"rotate": [[0, 0], [2, 180]]}}},
        "grow": {"duration": 1, "bones": {"root": {"move": [[0, 0, 0], [1, 4, 8]], "scale": [[0, 1, 1], [1, 2, 3]]}}}
    }})";

class SkeletonTest : public EngineTest {
protected:
    Skeleton* add(const std::string& skeletonText = arm, const std::string& atlasText = atlas) {
        player.writeAsset("anim/arm.png", sketch::toImage("rrgg/rrgg/bbww/bbww"));
        player.writeAsset("anim/arm.atlas", atlasText);
        player.writeAsset("anim/arm.json", skeletonText);
        return scene().add(std::make_shared<Skeleton>("anim/arm.json", "anim/arm.atlas"));
    }
};

// Averages the four corners of the hand and subtracts (100, 100), where the tests using it put the
// skeleton. Each of the four vertices adds a quarter of its position less 25, so the sum is the
// offset from the skeleton only if exactly one quad is drawn.
MATCHER_P2(HasHandAt, x, y, "") {
    const Canvas canvas = canvasOf(*arg);
    Vec2 centre{0, 0};
    for (const auto& vertex : canvas.getVertices()) centre += vertex.position / 4.0f - Vec2(25, 25);
    *result_listener << "the hand is at " << centre.x << ", " << centre.y;
    return std::abs(centre.x - x) < 0.01f && std::abs(centre.y - y) < 0.01f;
}

TEST_F(SkeletonTest, ALoopTurnsClockwiseAtItsTimeScaleAndCanBeResumed) {
    Skeleton* skeleton = add();
    skeleton->setPosition({100, 100});
    EXPECT_THAT(skeleton, HasHandAt(10, 20));

    skeleton->setAnimation("wave", true);
    skeleton->setTimeScale(3);
    // Sixty steps are one second, or three at this time scale, which is one second into the second
    // round of the loop. The arm has then turned 90 degrees: the slot offset (0, 20) becomes (20,
    // 0), and with the arm at x 10 the hand is at (30, 0).
    player.step(60);
    EXPECT_THAT(skeleton, HasHandAt(30, 0));

    const float time = skeleton->getTrackTime();
    // Setting the same animation again starts it from zero, so the time has to be read before and
    // put back after.
    skeleton->setAnimation("wave", true);
    EXPECT_THAT(skeleton, HasHandAt(10, 20));
    skeleton->setTrackTime(time);
    skeleton->setScaleX(-1);
    EXPECT_THAT(skeleton, HasHandAt(-30, 0));
}

TEST_F(SkeletonTest, ChildrenFollowTheirParentAndASinglePlayHoldsItsEnd) {
    Skeleton* skeleton = add();
    skeleton->setPosition({100, 100});
    skeleton->setAnimation("grow", false);
    // Half a second moves the root by (2, 4) and scales it by (1.5, 2), which gives 2 + 1.5 * 10 =
    // 17 and 4 + 2 * 20 = 44. At the end it is 4 + 2 * 10 = 24 and 8 + 3 * 20 = 68, and later
    // steps keep that pose.
    player.step(30);
    EXPECT_THAT(skeleton, HasHandAt(17, 44));
    player.step(100);
    EXPECT_THAT(skeleton, HasHandAt(24, 68));
}

TEST_F(SkeletonTest, PicturesAreDrawnAtTheAtlasDensityOnWholePixels) {
    Skeleton* skeleton = add();
    // The hand's centre lands on (1.6, 1.4), so its lower left corner is at (0.6, 0.4) and is
    // rounded to (1, 0). Without the rounding the four colours would blend.
    skeleton->setPosition({-8.4f, -18.6f});
    EXPECT_EQ(sketch::of(*skeleton, 4, 3), "..../.rg./.bw.");
}

TEST_F(SkeletonTest, ABadFileIsReportedAndShowsNothing) {
    // Each case damages one of the two texts and keeps the other good. A bone that names itself as
    // its parent counts as unknown, and the picture of 5 by 4 is one pixel wider than its texture.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {arm.substr(0, 50), atlas, "arm.json: [json.exception.parse_error"},
        {replaced(arm, R"("parent": "root")", R"("parent": "arm")"), atlas, "arm.json: the bone \"arm\" is unknown"},
        {replaced(arm, "hand", "foot"), atlas, "arm.json: the picture \"foot\" is unknown"},
        {replaced(arm, "[2, 180]", "[2]"), atlas, "arm.json: [json.exception.out_of_range"},
        {replaced(arm, "[2, 180]", "[-2, 180]"), atlas, "arm.json: keys are not in order"},
        {replaced(arm, R"("duration": 2)", R"("duration": 0)"), atlas, "arm.json: \"duration\""},
        {arm, replaced(atlas, "4, 4]", "5, 4]"), "arm.atlas: a picture lies outside"},
        {arm, replaced(atlas, "arm.png", "leg.png"), "leg.png"},
    };
    for (const auto& [skeletonText, atlasText, problem] : cases) {
        restart();
        player.expectError(problem);
        Skeleton* skeleton = add(skeletonText, atlasText);
        // A skeleton that failed to load must still accept an animation and a step, and draw
        // nothing.
        skeleton->setAnimation("wave", true);
        player.step();
        EXPECT_TRUE(canvasOf(*skeleton).getVertices().empty()) << problem;
    }

    restart();
    player.expectError("no animation \"dance\"");
    add()->setAnimation("dance", true);
}

}  // namespace
