/*
 * Moves a camera without an engine and checks its position, its edges and the layer it shifts. The
 * layer moves opposite to the camera, so its position is half the view minus the camera's centre.
 * Following works in update calls, while placing the camera or one of its edges acts at once.
 */
#include "framework/cam_controller.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"

using namespace engine;

namespace {

constexpr float frame = 1.0f / 60;

class CameraTest : public testing::Test {
protected:
    /// How far one update moves the camera towards a target that lies `distance` to its right.
    float pull(float distance, float dt = frame) {
        // The target is placed relative to where the camera is now, so repeated pulls in one test
        // do not depend on how far it has already moved.
        const Vec2 before = camera.getPosition();
        hero.setPosition(before + Vec2(distance, 0));
        camera.followObject(&hero);
        camera.update(dt);
        return camera.getPosition().x - before.x;
    }

    Node layer;
    Node hero;
    CamController camera{540, 960, &layer};
};

TEST_F(CameraTest, ItEasesTowardsItsTargetAndShowsTheMoveOneUpdateLater) {
    EXPECT_NEAR(pull(100), 9.987, 0.001);
    EXPECT_NEAR(camera.getV().x, 9.987, 0.001);
    EXPECT_EQ(layer.getPosition().x, 0);
    // An update of no time moves nothing but hands the earlier move to the layer, with the sign
    // turned round.
    camera.update(0);
    EXPECT_NEAR(layer.getPosition().x, -9.987, 0.001);
}

TEST_F(CameraTest, ANearTargetDoesNotPullAndAFarOneIsCapped) {
    EXPECT_EQ(pull(4), 0);
    EXPECT_EQ(pull(5.05f), 0);
    // A very long update ends exactly on the target and does not shoot past it.
    EXPECT_EQ(pull(1000, 10), 1000);

    // The settings stay in force for the lines that follow. With a speed scale of 60, one frame of
    // 1/60 covers the whole distance of 2, which is below the limit of 3.
    camera.setMaxSpeed(3);
    EXPECT_EQ(pull(100), 3);
    camera.setFreeRadius(0);
    EXPECT_EQ(pull(0), 0) << "no direction to go in";
    camera.setSpeedScale(60);
    EXPECT_NEAR(pull(2), 2, 0.001);
}

TEST_F(CameraTest, ItSettlesAtTheTargetPlusTheOffset) {
    camera.followObject(&hero, 40, -70);
    for (int i = 0; i < 200; ++i) camera.update(frame);
    // The camera stops pulling once it is about 5 away, so it comes to rest near the target rather
    // than on it.
    EXPECT_NEAR(camera.getPosition().x, 40, 5.2);
    EXPECT_NEAR(camera.getPosition().y, -70, 5.2);
}

TEST_F(CameraTest, TheViewStaysInsideTheBoundary) {
    // The view is 540 by 960, so its centre keeps 270 and 480 from the edges: x runs from 270 to
    // 1000 - 270 = 730 and y from 480 to 1520. A boundary narrower than the view holds its left
    // and lower edges but not the others, and one without width holds nothing.
    const struct {
        Rect boundary;
        Vec2 wanted, shown;
    } cases[] = {
        {{0, 0, 1000, 2000}, {-50, -50}, {270, 480}},   {{0, 0, 1000, 2000}, {5000, 5000}, {730, 1520}},
        {{100, 0, 1000, 2000}, {300, 900}, {370, 900}}, {{0, 0, 400, 0}, {500, 900}, {500, 900}},
        {{0, 0, 400, 0}, {200, 100}, {270, 480}},       {{0, 0, 0, 2000}, {-800, -900}, {-800, -900}},
    };
    for (const auto& [boundary, wanted, shown] : cases) {
        camera.setBoundary(boundary);
        camera.lookAt(wanted.x, wanted.y);
        EXPECT_EQ(layer.getPosition(), Vec2(270, 480) - shown) << wanted.x << ", " << wanted.y;
    }
}

TEST_F(CameraTest, PlacingAnEdgeSkipsTheLimitsButMovingDoesNot) {
    camera.setBoundary({0, 0, 1000, 2000});
    camera.setLeft(-10);
    camera.setTop(1500);
    EXPECT_EQ(camera.getRight(), 530);
    EXPECT_EQ(camera.getBottom(), 540);
    // The first check pulls the left edge from -10 back to 0 and reports it. The second has
    // nothing left to correct.
    EXPECT_TRUE(camera.checkBoundary());
    EXPECT_FALSE(camera.checkBoundary());

    // The upper edge is at 1000 + 960 = 1960, and 300 more would bring it to 2260, so the move
    // stops at 2000. The sideways move of 20 has room and is made in full.
    camera.setBottom(1000);
    camera.moveBy(20, 300);
    EXPECT_EQ(camera.getLeft(), 20);
    EXPECT_EQ(camera.getTop(), 2000);
}

TEST_F(CameraTest, FittingAnAreaZoomsAndStopsTheFollowing) {
    // The larger of the two ratios sets the zoom: 960 / 1000 beats 540 / 1000, so the width is 540
    // / 0.96 = 562.5. For 270 by 1000 it is 540 / 270 = 2.
    camera.fitScreen(1000, 1000);
    EXPECT_FLOAT_EQ(camera.getWidth(), 562.5f);
    EXPECT_FLOAT_EQ(camera.getHeight(), 1000);
    camera.fitScreen(270, 1000);
    // Pulling names the target again, but that alone does not resume the following; normalScreen
    // does.
    EXPECT_EQ(pull(100), 0);
    EXPECT_EQ(layer.getScale().x, 2);

    camera.normalScreen();
    EXPECT_GT(pull(100), 0);
    EXPECT_EQ(camera.getZoom(), 0.5f);
}

}  // namespace
