#pragma once

#include <litehtml/litehtml.h>

#include <cairo.h>

#include <string_view>

namespace engine {

// Draws the gradients that a page's styles give its backgrounds, from the image names that stand for them
// (styles/gradients.h).

// Makes the gradient that the image name stands for, laid over the box, the source of what is drawn next, and says
// whether it stood for one. Any name, also one that a page wrote itself, is safe to try.
bool useGradient(cairo_t* cairo, std::string_view image, const litehtml::position& box);

// The same for a gradient drawn plainly, as one colour: the mean of its stops' colours.
bool usePlainGradient(cairo_t* cairo, std::string_view image);

} // namespace engine
