/*
 * Lets Cairo work directly on the engine's pixel arrays. Its surfaces are views of that memory, so
 * what is drawn lands in the pixels and nothing has to be copied back. The two functions at the
 * end convert single pixels between plain and premultiplied colours.
 */
#include "engine/bitmap.h"

#include "engine/cairo_surface.h"

namespace engine {
namespace {

CairoSurface surfaceOver(const PixelRows& rows) {
    return CairoSurface(cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(rows.first), CAIRO_FORMAT_ARGB32, rows.width, rows.height, rows.rowBytes));
}

} // namespace

// Starts at the area's first pixel but keeps the bitmap's full row length: in a bitmap 10 wide, an
// area at x 2, y 3 starts at pixel 32.
CairoSurface surfaceOf(const Bitmap& bitmap, PixelRect area) {
    // Cairo has no read-only surfaces.
    auto* first = const_cast<std::uint32_t*>(&bitmap.pixels[static_cast<std::size_t>(area.y) * bitmap.width + area.x]);
    return surfaceOver({first, area.width, area.height, bitmap.rowBytes()});
}

CairoContext drawInto(Bitmap& bitmap) {
    // The context holds its own reference to the surface, so the temporary handle may go.
    return CairoContext(cairo_create(surfaceOf(bitmap, bitmap.area()).get()));
}

void resample(const Bitmap& bitmap, PixelRect source, const PixelRows& rows, PixelRect target) {
    const double scaleX = static_cast<double>(target.width) / source.width;
    const double scaleY = static_cast<double>(target.height) / source.height;
    const CairoContext cairo(cairo_create(surfaceOver(rows).get()));
    cairo_translate(cairo.get(), target.x, target.y);
    cairo_scale(cairo.get(), scaleX, scaleY);
    cairo_set_source_surface(cairo.get(), surfaceOf(bitmap, source).get(), 0, 0);

    // Bilinear is several times as quick, and skips no pixel down to half the size.
    cairo_pattern_t* pattern = cairo_get_source(cairo.get());
    cairo_pattern_set_filter(pattern, scaleX >= 0.5 && scaleY >= 0.5 ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_GOOD);
    // Samples past the border repeat the edge pixels; otherwise they would blend with
    // transparency.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_set_operator(cairo.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(cairo.get());
}

std::uint32_t premultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = alphaOf(pixel);
    if (alpha == 255) return pixel;
    const auto channel = [&](int shift) { return ((pixel >> shift & 255) * alpha + 127) / 255 << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

std::uint32_t unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = alphaOf(pixel);
    if (alpha == 255 || alpha == 0) return pixel;
    // The cap keeps a colour above its alpha from spilling into the next channel: 200 at alpha 100
    // would give 510.
    const auto channel = [&](int shift) { return std::min(255u, (pixel >> shift & 255) * 255 / alpha) << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

} // namespace engine
