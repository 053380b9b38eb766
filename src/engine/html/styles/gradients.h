#pragma once

#include <litehtml/litehtml.h>

#include <string>
#include <string_view>

namespace engine {

// A background gradient travels from the page's styles to the painter as the name of the background's image,
// since the library hands the painter the image of each background it draws. The name holds no character that
// the library reads as the end of a value.

// The image name that stands for the first linear or radial gradient of a background's value, or "" when the
// value has none that can be drawn.
std::string gradientImage(std::string_view value);

namespace css {

// Whether the word is a colour. The library takes any word for one, so names are looked up in its own table.
bool isColour(std::string_view word);

} // namespace css
} // namespace engine
