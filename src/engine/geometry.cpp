#include "engine/geometry.h"

#include <algorithm>

namespace engine {
namespace {

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Positive when the corners run anticlockwise.
float signedArea(const Polygon& polygon) {
    float twice = 0;
    for (std::size_t i = 2; i < polygon.size(); ++i)
        twice += cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
    return twice / 2;
}

// What lies to the left of the line from `from` to `to`.
Polygon leftOf(const Polygon& polygon, Vec2 from, Vec2 to) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 corner = polygon[i], next = polygon[(i + 1) % polygon.size()];
        const float side = cross(to - from, corner - from), nextSide = cross(to - from, next - from);
        if (side >= 0) kept.push_back(corner);
        if ((side < 0) != (nextSide < 0)) kept.push_back(corner + (next - corner) * (side / (side - nextSide)));
    }
    return kept;
}

} // namespace

PixelRect intersection(PixelRect a, PixelRect b) {
    const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    const PixelRect both{x, y, std::min(a.x + a.width, b.x + b.width) - x,
                         std::min(a.y + a.height, b.y + b.height) - y};
    return both.empty() ? PixelRect{} : both;
}

PixelRect enclosing(PixelRect a, PixelRect b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

Polygon outline(Rect rect) {
    return {{rect.x, rect.y}, {rect.right(), rect.y}, {rect.right(), rect.top()}, {rect.x, rect.top()}};
}

float area(const Polygon& polygon) {
    return std::abs(signedArea(polygon));
}

Polygon intersection(const Polygon& a, const Polygon& b) {
    const float turn = signedArea(b);
    if (turn == 0) return {};
    Polygon rest = a;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const Vec2 corner = b[i], next = b[(i + 1) % b.size()];
        rest = turn > 0 ? leftOf(rest, corner, next) : leftOf(rest, next, corner);
    }
    return rest;
}

Rect bounds(const Polygon& polygon) {
    if (polygon.empty()) return {};
    const auto [left, right] = std::ranges::minmax(polygon, {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(polygon, {}, &Vec2::y);
    return Rect::between({left.x, bottom.y}, {right.x, top.y});
}

Polygon Placement::apply(Polygon polygon) const {
    for (Vec2& corner : polygon)
        corner = apply(corner);
    return polygon;
}

} // namespace engine
