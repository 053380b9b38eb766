#pragma once

#include <litehtml/litehtml.h>

#include <cairo.h>

#include <string>
#include <string_view>

namespace engine {

// A background gradient travels from the page's styles to the painter as the name of the background's image,
// since the library hands the painter the image of each background it draws. The name holds no character that
// the library reads as the end of a value.

// The image name that stands for the first linear or radial gradient of a background's value, or "" when the
// value has none that can be drawn.
std::string gradientImage(std::string_view value);

// Makes the gradient that the image name stands for, laid over the box, the source of what is drawn next, and says
// whether it stood for one. Any name, also one that a page wrote itself, is safe to try.
bool useGradient(cairo_t* cairo, std::string_view image, const litehtml::position& box);

// The same for a gradient drawn plainly, as one colour: the mean of its stops' colours.
bool usePlainGradient(cairo_t* cairo, std::string_view image);

namespace css {

// Whether the word is a colour. The library takes any word for one, so names are looked up in its own table.
bool isColour(std::string_view word);

} // namespace css
} // namespace engine
