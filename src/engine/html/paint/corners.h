#pragma once

#include <litehtml/litehtml.h>

#include <cairo.h>

#include <array>

namespace engine {

// The rounded corners of a box as they are drawn: the radii across and down of its top left, top right, bottom
// right and bottom left corners, in pixels. A corner that has no length in either is square.
struct Corners {
    std::array<double, 8> radii{};

    bool square() const;
};

// The corners that a page's styles give a border box, made drawable: a radius below nought is none, and where two
// corners on one side would overlap, all are shrunk alike until they meet, so that a pill's ends are half circles
// however long its radius is written.
Corners cornersOf(const litehtml::border_radiuses& given, const litehtml::position& box);

// The corners of a box inside a rounded one, such as its padding box: each radius less the distance between the
// two boxes' edges beside it, and none below nought, so that a border's inner edge follows its outer one.
Corners cornersInside(const Corners& outer, const litehtml::position& outerBox, const litehtml::position& innerBox);

// Adds the outline of the rounded box to the path, as a closed part of its own.
void addRoundedBox(cairo_t* cairo, const litehtml::position& box, const Corners& corners);

// Fills a border between the rounded box and the box inside it, in the source. Given a side, top, right, bottom or
// left, only that side's part of it, which meets the parts beside it on lines from the outer corners through the
// inner ones, without a seam between them.
void fillRoundedBorder(cairo_t* cairo, const litehtml::position& outer, const litehtml::position& inner,
                       const Corners& corners, int side = -1);

} // namespace engine
