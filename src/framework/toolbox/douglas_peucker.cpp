/*
 * Splits a polyline at its farthest point and treats both halves alike until no point reaches the
 * tolerance. The recursion handles pointers into the caller's points, which lets the integer form
 * trace each survivor back to its pair.
 */
#include "framework/toolbox/douglas_peucker.h"

#include <algorithm>
#include <cmath>

using engine::Vec2;

float DouglasPeucker::Line::distanceToPoint(Vec2 point) const {
    constexpr float steepest = 999'999;
    constexpr float farthest = 9'999'999;

    const Vec2 run = end - start;
    const float upright = run.y > 0 ? steepest : -steepest;
    const float slope = run.x != 0 ? run.y / run.x : upright;
    // The gap is measured along y, and the root turns it square to the line: for a line from (0,
    // 0) to (4, 3), the point (0, 5) has gap 5 and distance 5 / 1.25 = 4.
    const float gap = (point.y - slope * point.x) - (start.y - slope * start.x);
    return std::min(std::abs(gap) / std::sqrt(slope * slope + 1), farthest);
}

void DouglasPeucker::simplify(std::span<const Vec2* const> points, float tolerance, std::vector<const Vec2*>& kept) {
    if (points.empty()) return;
    if (points.size() >= 3) {
        const Line chord(points.front(), points.back());
        const auto distance = [&](const Vec2* point) { return chord.distanceToPoint(*point); };
        const auto farthest = std::ranges::max_element(points.begin() + 1, points.end() - 1, {}, distance);
        if (distance(*farthest) >= tolerance) {
            simplify({points.begin(), farthest + 1}, tolerance, kept);
            // The split point belongs to both halves. The first leaves out its last point, so only
            // this half adds it.
            simplify({farthest, points.end()}, tolerance, kept);
            return;
        }
    }
    kept.push_back(points.front());
}

void DouglasPeucker::simplify(const std::vector<int>& coordinates, float tolerance, std::vector<int>& kept) {
    std::vector<Vec2> points;
    for (std::size_t i = 0; i + 1 < coordinates.size(); i += 2) points.emplace_back(coordinates[i], coordinates[i + 1]);
    std::vector<const Vec2*> all;
    for (const Vec2& point : points) all.push_back(&point);

    std::vector<const Vec2*> chosen;
    simplify(all, tolerance, chosen);
    if (!all.empty()) chosen.push_back(all.back());

    // From the input, since a float cannot hold every int.
    std::vector<int> pairs;
    for (const Vec2* point : chosen) {
        const auto pair = coordinates.begin() + 2 * (point - points.data());
        pairs.insert(pairs.end(), pair, pair + 2);
    }
    kept = std::move(pairs);
}
