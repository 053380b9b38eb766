#pragma once

#include "engine/bitmap.h"

#include <string>

// What the tests of the web view's pages draw: a page laid out as the view lays it out, painted as the view paints
// it at one bitmap pixel to a page pixel.

struct PaintedPage {
    engine::Size size;
    engine::Bitmap bitmap;
};

// The page in a view of that size, painted from `top` down. A page that is refused fails the test that asked for it,
// and is painted as nothing.
PaintedPage paintedPage(const std::string& html, int viewWidth, int viewHeight, float top = 0);

// How many of its pixels are other than white.
int inkedPixels(const engine::Bitmap& bitmap);
