#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    bool operator==(const Vec2&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    // The point at these fractions of the width and the height.
    Vec2 at(float x, float y) const { return {x * width, y * height}; }
    bool operator==(const Size&) const = default;
};

// A rectangle in design units, by its lower-left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect around(Vec2 centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }
    static Rect between(Vec2 lowerLeft, Vec2 upperRight) {
        return {lowerLeft.x, lowerLeft.y, upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y};
    }

    float right() const { return x + width; }
    float top() const { return y + height; }
    Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    // The border counts.
    bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    // The border does not count.
    bool encloses(Vec2 p) const { return p.x > x && p.x < right() && p.y > y && p.y < top(); }
    bool operator==(const Rect&) const = default;
};

// A rectangle of whole pixels, by its upper-left corner, y down.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    auto operator<=>(const PixelRect&) const = default;
};

PixelRect intersection(PixelRect a, PixelRect b);
// The smallest rectangle that holds both; an empty one adds nothing.
PixelRect enclosing(PixelRect a, PixelRect b);

// The corners of a convex shape, in either order of turning.
using Polygon = std::vector<Vec2>;

Polygon outline(Rect rect);
Polygon intersection(const Polygon& a, const Polygon& b);
float area(const Polygon& polygon);
Rect bounds(const Polygon& polygon);

// Maps one space into another: a scaling, then a shift.
struct Placement {
    Vec2 origin;
    Vec2 scale{1, 1};

    Vec2 apply(Vec2 point) const { return origin + point * scale; }
    Rect apply(Rect rect) const {
        const Vec2 corner = apply(Vec2{rect.x, rect.y});
        return {corner.x, corner.y, rect.width * scale.x, rect.height * scale.y};
    }
    Polygon apply(Polygon polygon) const;
    Placement apply(const Placement& inner) const { return {apply(inner.origin), scale * inner.scale}; }
    Vec2 undo(Vec2 point) const { return {(point.x - origin.x) / scale.x, (point.y - origin.y) / scale.y}; }
};

struct Color {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    bool operator==(const Color&) const = default;
};

inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};

} // namespace engine
