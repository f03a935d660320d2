/*
 * Implements the rectangle and affine arithmetic, with y pointing up.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace engine {

// Rectangles that lie apart give a negative size, which `isEmpty` reports: spans 0 to 2 and 5 to 6
// give a width of 2 - 5 = -3.
Rect Rect::intersection(const Rect& other) const {
    const float newX = std::max(x, other.x);
    const float newY = std::max(y, other.y);
    return {newX, newY, std::min(right(), other.right()) - newX, std::min(top(), other.top()) - newY};
}

Transform Transform::place(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(glm::radians(degrees));
    const float sin = std::sin(glm::radians(degrees));
    // At 90 degrees the x axis lands on about (0, -1), which is clockwise with y up.
    return {Vec2{cos, -sin} * scale.x, Vec2{sin, cos} * scale.y, position};
}

// Negative parts of the two edges move the low corner and absolute parts add up to the size, so
// flips and turns need no separate case.
Rect Transform::bounds(const Rect& rect) const {
    const Vec2 corner = apply({rect.x, rect.y});
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    const Vec2 low = corner + glm::min(across, 0.0f) + glm::min(up, 0.0f);
    const Vec2 extent = glm::abs(across) + glm::abs(up);
    return {low.x, low.y, extent.x, extent.y};
}

// Needs a determinant other than 0, so neither scale may be 0.
Transform Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    // `result.origin` is still zero here, so `apply` uses the inverted axes alone.
    result.origin = -result.apply(origin);
    return result;
}

Transform Transform::operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            apply(inner.origin)};
}

}  // namespace engine
