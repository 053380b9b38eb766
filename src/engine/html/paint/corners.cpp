#include "engine/html/paint/corners.h"

#include <algorithm>
#include <numbers>
#include <utility>

namespace engine {
namespace {

// The order of the radii.
enum Radius { topLeftX, topLeftY, topRightX, topRightY, bottomRightX, bottomRightY, bottomLeftX, bottomLeftY };

using Point = std::pair<double, double>;

// The corners of a box clockwise from its top left, as the sides run between them: the top from the first to the
// second, the right from the second to the third, and so on.
Point cornerOf(const litehtml::position& box, int at) {
    at %= 4;
    return {at == 1 || at == 2 ? box.right() : box.left(), at >= 2 ? box.bottom() : box.top()};
}

// A quarter of an ellipse about its centre, from one angle to another, or the corner itself where it is square.
void addCorner(cairo_t* cairo, Point centre, double across, double down, double from, Point corner) {
    if (across <= 0 || down <= 0) {
        cairo_line_to(cairo, corner.first, corner.second);
        return;
    }
    cairo_save(cairo);
    cairo_translate(cairo, centre.first, centre.second);
    cairo_scale(cairo, across, down);
    cairo_arc(cairo, 0, 0, 1, from, from + std::numbers::pi / 2);
    cairo_restore(cairo);
}

// Where the line from an outer corner through the inner one meets the first of the box's middle lines: the parts
// of a border on either side of it are those of the two sides that meet there.
Point splitPoint(const litehtml::position& outer, const litehtml::position& inner, int at) {
    const auto [x, y] = cornerOf(outer, at);
    const auto [innerX, innerY] = cornerOf(inner, at);
    const double across = innerX - x, down = innerY - y;
    const double middleX = outer.x + outer.width / 2.0, middleY = outer.y + outer.height / 2.0;
    double reach = 0;
    if (across != 0 && down != 0) {
        reach = std::min((middleX - x) / across, (middleY - y) / down);
    } else if (across != 0) {
        reach = (middleX - x) / across;
    } else if (down != 0) {
        reach = (middleY - y) / down;
    }
    return {x + std::max(reach, 0.0) * across, y + std::max(reach, 0.0) * down};
}

} // namespace

bool Corners::square() const {
    return std::ranges::all_of(radii, [](double radius) { return radius <= 0; });
}

Corners cornersOf(const litehtml::border_radiuses& given, const litehtml::position& box) {
    Corners corners{{
        static_cast<double>(given.top_left_x),
        static_cast<double>(given.top_left_y),
        static_cast<double>(given.top_right_x),
        static_cast<double>(given.top_right_y),
        static_cast<double>(given.bottom_right_x),
        static_cast<double>(given.bottom_right_y),
        static_cast<double>(given.bottom_left_x),
        static_cast<double>(given.bottom_left_y),
    }};
    auto& r = corners.radii;
    for (double& radius : r)
        radius = std::max(radius, 0.0);
    double scale = 1;
    const auto fit = [&scale](double length, double sum) {
        if (sum > 0) scale = std::min(scale, std::max(length, 0.0) / sum);
    };
    fit(box.width, r[topLeftX] + r[topRightX]);
    fit(box.width, r[bottomLeftX] + r[bottomRightX]);
    fit(box.height, r[topLeftY] + r[bottomLeftY]);
    fit(box.height, r[topRightY] + r[bottomRightY]);
    if (scale < 1)
        for (double& radius : r)
            radius *= scale;
    return corners;
}

Corners cornersInside(const Corners& outer, const litehtml::position& outerBox, const litehtml::position& innerBox) {
    const double left = innerBox.left() - outerBox.left(), top = innerBox.top() - outerBox.top(),
                 right = outerBox.right() - innerBox.right(), bottom = outerBox.bottom() - innerBox.bottom();
    const std::array<double, 8> insets{left, top, right, top, right, bottom, left, bottom};
    Corners inner;
    for (std::size_t at = 0; at < insets.size(); ++at)
        inner.radii[at] = std::max(outer.radii[at] - insets[at], 0.0);
    return inner;
}

void addRoundedBox(cairo_t* cairo, const litehtml::position& box, const Corners& corners) {
    const auto& r = corners.radii;
    const double left = box.left(), top = box.top(), right = box.right(), bottom = box.bottom();
    constexpr double quarter = std::numbers::pi / 2;
    cairo_new_sub_path(cairo);
    addCorner(cairo, {left + r[topLeftX], top + r[topLeftY]}, r[topLeftX], r[topLeftY], 2 * quarter, {left, top});
    addCorner(cairo, {right - r[topRightX], top + r[topRightY]}, r[topRightX], r[topRightY], 3 * quarter, {right, top});
    addCorner(cairo, {right - r[bottomRightX], bottom - r[bottomRightY]}, r[bottomRightX], r[bottomRightY], 0,
              {right, bottom});
    addCorner(cairo, {left + r[bottomLeftX], bottom - r[bottomLeftY]}, r[bottomLeftX], r[bottomLeftY], quarter,
              {left, bottom});
    cairo_close_path(cairo);
}

void fillRoundedBorder(cairo_t* cairo, const litehtml::position& outer, const litehtml::position& inner,
                       const Corners& corners, int side) {
    cairo_save(cairo);
    if (side >= 0) {
        // A clip without smoothing, so that the parts of two sides meet without a seam.
        const Point from = cornerOf(outer, side), to = cornerOf(outer, side + 1);
        const Point toInside = splitPoint(outer, inner, side + 1), fromInside = splitPoint(outer, inner, side);
        const cairo_antialias_t smoothing = cairo_get_antialias(cairo);
        cairo_set_antialias(cairo, CAIRO_ANTIALIAS_NONE);
        cairo_move_to(cairo, from.first, from.second);
        cairo_line_to(cairo, to.first, to.second);
        cairo_line_to(cairo, toInside.first, toInside.second);
        cairo_line_to(cairo, fromInside.first, fromInside.second);
        cairo_close_path(cairo);
        cairo_clip(cairo);
        cairo_set_antialias(cairo, smoothing);
    }
    addRoundedBox(cairo, outer, corners);
    if (inner.width > 0 && inner.height > 0) addRoundedBox(cairo, inner, cornersInside(corners, outer, inner));
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cairo);
    cairo_restore(cairo);
}

} // namespace engine
