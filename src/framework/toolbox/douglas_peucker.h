#pragma once

#include <span>
#include <vector>

#include "engine/geometry.h"

/// Simplifies a polyline: between its ends it keeps, again and again, the point farthest from the chord, for as long
/// as that distance reaches the tolerance.
class DouglasPeucker {
public:
    class Line {
    public:
        Line(const engine::Vec2* start, const engine::Vec2* end) : start(*start), end(*end) {}

        /// From the endless line through both ends; at most 9,999,999.
        float distanceToPoint(engine::Vec2 point) const;

    private:
        engine::Vec2 start;
        engine::Vec2 end;
    };

    /// Appends the kept points, all but the last of the input. An empty input appends nothing.
    static void simplify(std::span<const engine::Vec2* const> points, float tolerance,
                         std::vector<const engine::Vec2*>& kept);
    /// For x, y, x, y...: replaces `kept` by the kept pairs, the last included. A value without a partner is
    /// ignored, and an input without a pair gives none.
    static void simplify(const std::vector<int>& coordinates, float tolerance, std::vector<int>& kept);
};
