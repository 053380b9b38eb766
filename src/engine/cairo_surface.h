#pragma once

#include "engine/bitmap.h"
#include "engine/release_with.h"

#include <cairo.h>
#include <memory>

namespace engine {

using CairoSurface = std::unique_ptr<cairo_surface_t, ReleaseWith<cairo_surface_destroy>>;
using CairoContext = std::unique_ptr<cairo_t, ReleaseWith<cairo_destroy>>;

// A view of an area of the bitmap, which must outlive it.
CairoSurface surfaceOf(const Bitmap& bitmap, PixelRect area);
// A context that draws into the bitmap, which must outlive it.
CairoContext drawInto(Bitmap& bitmap);

} // namespace engine
