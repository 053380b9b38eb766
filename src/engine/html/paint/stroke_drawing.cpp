// Draws the strokes that the painter kept of a page (painter.h), those that are in view, as the page's styles ask
// or more plainly, within the time that a view may take.

#include "engine/html/paint/corners.h"
#include "engine/html/paint/gradients.h"
#include "engine/html/paint/painter.h"

#include <numbers>
#include <utility>

namespace engine {
namespace {

PangoLayout* layoutOf(HtmlPainter::Id font, const char* text) {
    return reinterpret_cast<HtmlPainter::Font*>(font)->withText(text);
}

void inked(cairo_t* cairo, litehtml::web_color color) {
    cairo_set_source_rgba(cairo, color.red / 255.0, color.green / 255.0, color.blue / 255.0, color.alpha / 255.0);
}

void drawText(cairo_t* cairo, HtmlPainter::Id font, const char* text, const HtmlPainter::Box& box) {
    // The font's own baseline, which a word in a fallback face would otherwise leave.
    const double baseline = pango_units_to_double(pango_layout_get_baseline(layoutOf(font, "")));
    cairo_move_to(cairo, box.x, box.y + baseline);
    pango_cairo_show_layout_line(cairo, pango_layout_get_line_readonly(layoutOf(font, text), 0));
    cairo_new_path(cairo);
}

void drawDot(cairo_t* cairo, const HtmlPainter::Box& box) {
    const double radius = box.width / 2.0;
    cairo_arc(cairo, box.x + radius, box.y + box.height / 2.0, radius, 0, 2 * std::numbers::pi);
    cairo_fill(cairo);
}

// A line of one pixel, within the marker's box as the dot fills it.
void drawRing(cairo_t* cairo, const HtmlPainter::Box& box) {
    const double radius = box.width / 2.0;
    cairo_arc(cairo, box.x + radius, box.y + box.height / 2.0, radius - 0.5, 0, 2 * std::numbers::pi);
    cairo_set_line_width(cairo, 1);
    cairo_stroke(cairo);
}

// One side of an inset or outset border: its outer edge, and mitred ends that meet the sides beside it at the
// corners of the inner box. Without smoothing, so that two sides meet without a seam.
void drawBevel(cairo_t* cairo, const HtmlPainter::Box& outer, const HtmlPainter::Box& inner, int side) {
    const auto corner = [](const HtmlPainter::Box& box, int at) {
        at %= 4;
        return std::pair{at == 1 || at == 2 ? box.right() : box.left(), at >= 2 ? box.bottom() : box.top()};
    };
    const auto [x0, y0] = corner(outer, side);
    const auto [x1, y1] = corner(outer, side + 1);
    const auto [x2, y2] = corner(inner, side + 1);
    const auto [x3, y3] = corner(inner, side);
    cairo_move_to(cairo, x0, y0);
    cairo_line_to(cairo, x1, y1);
    cairo_line_to(cairo, x2, y2);
    cairo_line_to(cairo, x3, y3);
    cairo_close_path(cairo);
    const cairo_antialias_t smoothing = cairo_get_antialias(cairo);
    cairo_set_antialias(cairo, CAIRO_ANTIALIAS_NONE);
    cairo_fill(cairo);
    cairo_set_antialias(cairo, smoothing);
}

} // namespace

bool HtmlPainter::drawKept(cairo_t* cairo, int top, int bottom, Look look, PaintTime& time) const {
    for (const Stroke& stroke : strokes) {
        const Box& box = stroke.box;
        if (stroke.shape != Stroke::Shape::Everything && (box.bottom() < top || box.top() > bottom)) continue;
        if (time.spent()) return false;
        drawStroke(cairo, stroke, look);
    }
    return true;
}

// Drawn plainly, a gradient is one colour and corners are square, which costs about what a plain box does.
void HtmlPainter::drawStroke(cairo_t* cairo, const Stroke& stroke, Look look) const {
    const Box& box = stroke.box;
    const bool plain = look == Look::Plain;
    const Corners* corners = stroke.corners && !plain ? &rounded[stroke.corners - 1] : nullptr;
    const auto fillBox = [&] {
        if (corners) {
            // A rounded background under its border keeps a pixel in from its edge, where the border's smoothing
            // would let it show.
            addRoundedBox(cairo, stroke.inner.width > 0 ? stroke.inner : box, *corners);
        } else {
            cairo_rectangle(cairo, box.x, box.y, box.width, box.height);
        }
        cairo_fill(cairo);
    };
    const auto useGradientIn = [&](std::string_view gradient, const Box& over) {
        return plain ? usePlainGradient(cairo, gradient) : useGradient(cairo, gradient, over);
    };
    inked(cairo, stroke.color);
    switch (stroke.shape) {
    case Stroke::Shape::Text:
        if (stroke.fill) {
            const Fill& fill = fills[stroke.fill - 1];
            if (fill.gradient.empty() || !useGradientIn(fill.gradient, fill.box)) inked(cairo, fill.colour);
            drawText(cairo, stroke.font, stroke.text.c_str(), box);
            if (stroke.color.alpha == 0) break;
            inked(cairo, stroke.color);
        }
        drawText(cairo, stroke.font, stroke.text.c_str(), box);
        break;
    case Stroke::Shape::Dot: drawDot(cairo, box); break;
    case Stroke::Shape::Ring: drawRing(cairo, box); break;
    case Stroke::Shape::Bevel: drawBevel(cairo, box, stroke.inner, stroke.side); break;
    case Stroke::Shape::Rectangle: fillBox(); break;
    case Stroke::Shape::Everything: cairo_paint(cairo); break;
    case Stroke::Shape::Gradient:
        if (useGradientIn(stroke.text, box)) fillBox();
        break;
    case Stroke::Shape::RoundedBorder:
        if (stroke.corners) fillRoundedBorder(cairo, box, stroke.inner, corners ? *corners : Corners{}, stroke.side);
        break;
    }
}

} // namespace engine
