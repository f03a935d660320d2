/*
 * Keeps a world point and a zoom and turns them into the position and scale of one layer. Each
 * update applies the current view first and then prepares the next: follow eases the centre
 * towards the target, and checkBoundary pulls it back inside the limits. Those limits use the
 * zoomed view size, so a new zoom must be set before the check.
 */
#include "framework/cam_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

using namespace engine;

namespace {

// Shorter follow steps are not made, so the camera comes to rest instead of creeping.
constexpr float smallestStep = 0.1f;

/// One axis of the limit check. A boundary that is no longer than the view holds only the view's low edge.
float limited(float center, float viewLength, float low, float length) {
    // With a view of 800 and a boundary from 0 to 2000, a centre of 100 becomes 400 and one of
    // 1900 becomes 1600.
    const float half = viewLength / 2;
    if (center - half < low) center = low + half;
    if (length > viewLength && center + half > low + length) center = low + length - half;
    return center;
}

}  // namespace

CamController::CamController(float width, float height, Node* layer)
    : layer(layer), view(width, height), center(view / 2.0f) {}

void CamController::followObject(Node* node, float offsetX, float offsetY) {
    target = node;
    setFollowOffset(offsetX, offsetY);
}

bool CamController::checkBoundary() {
    if (boundary.width == 0) return false;
    const Vec2 before = center;
    center.x = limited(center.x, getWidth(), boundary.x, boundary.width);
    center.y = limited(center.y, getHeight(), boundary.y, boundary.height);
    return center != before;
}

void CamController::fitScreen(float width, float height) {
    fitMode = true;
    // Takes the smaller ratio: 1600 x 1200 in a view of 800 x 480 gives 2, not 2.5, so the area
    // covers the view and its height is cropped.
    zoom = width / height > view.x / view.y ? height / view.y : width / view.x;
    checkBoundary();
}

void CamController::update(float dt) {
    layer->setScale(1 / zoom);
    // Puts the centre in the middle of the window: for a view 800 wide at zoom 2, a centre x of
    // 1000 gives 400 - 500 = -100.
    layer->setPosition(view / 2.0f - center / zoom);
    if (target && !fitMode && !follow(dt)) return;
    checkBoundary();
}

bool CamController::follow(float dt) {
    const Vec2 way = target->getPosition() + followOffset - center;
    const float squaredDistance = way.x * way.x + way.y * way.y;
    const float pull = squaredDistance - freeRadius * freeRadius;
    if (pull < 0) return false;

    // The pull grows from zero at the edge of the free radius, so motion starts without a jump. At
    // distance 13 and radius 5 the root is 12, and scale 6 over 1/60 s moves 1.2.
    const float step = std::min(speedScale * std::sqrt(pull) * dt, maxSpeed);
    if (step != 0 && std::abs(step) < smallestStep) return false;

    // The distance can be 0 here only with a free radius of 0; the test avoids dividing by it.
    lastStep = squaredDistance > 0 ? way / std::sqrt(squaredDistance) * step : Vec2(0, 0);
    center += lastStep;
    return true;
}

void CamController::lookAt(float x, float y) {
    center = {x, y};
    checkBoundary();
    // With no time passed the target does not pull, so this just brings the new centre to the
    // layer at once.
    update(0);
}

void CamController::moveBy(float dx, float dy) {
    center += Vec2(dx, dy);
    checkBoundary();
}
