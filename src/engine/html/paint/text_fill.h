#pragma once

#include <litehtml/litehtml.h>

#include <functional>

namespace engine {

// Text filled with its element's background, as `background-clip: text` asks, with the prefix that browsers once
// needed or without: the box is not drawn, and its background shows through the letters of all that the element
// holds, under their colour, or under that of `-webkit-text-fill-color`. Pages make that colour transparent, so
// that only the background shows.

// Whether the element's styles draw its background through its text. Read once they are applied.
bool fillsTextWithBackground(const litehtml::element& element);

// Draws the element's background, with `drawBackground`, as a paint for its text, and gives the device on which
// what it holds is to be drawn so as to be painted with it.
litehtml::uint_ptr drawTextFill(const litehtml::element& element, const std::function<void()>& drawBackground);

} // namespace engine
