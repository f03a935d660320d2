#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace engine {

using Vec2 = glm::vec2;

struct Size {
    float width = 0;
    float height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float left() const { return x; }
    float right() const { return x + width; }
    float bottom() const { return y; }
    float top() const { return y + height; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    Size size() const { return {width, height}; }
    bool isEmpty() const { return !(width > 0 && height > 0); }

    /// The edges count as inside.
    bool contains(Vec2 point) const { return point.x >= x && point.x <= right() && point.y >= y && point.y <= top(); }
    Rect intersection(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    bool operator==(const Color&) const = default;
};

/// An affine map of the plane, held as the images of the two axes and of the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns clockwise by `degrees`, then moves to `position`.
    static Transform place(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    Vec2 apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// The upright box around the rectangle's image.
    Rect bounds(const Rect& rect) const;
    Transform inverse() const;
    bool isUpright() const { return xAxis.y == 0 && yAxis.x == 0; }

    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const;
};

/// Anchor points, as shares of a node's content size.
namespace anchor {
inline const Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
inline const Vec2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
inline const Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
}  // namespace anchor

}  // namespace engine
