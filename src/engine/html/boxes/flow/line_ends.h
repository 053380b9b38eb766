#pragma once

#include <litehtml/litehtml.h>

namespace engine {

// A <br> ends its line, and in browsers that line is a line high even when nothing else is on it: `<div><br></div>`
// is the blank line that editors write between paragraphs. The layout library gives such a line no height, so the
// line that a break ends holds a character of no width, which the box is given just before it.
//
// Gives that character to a box whose last child is a break that was just appended to it, unless the line ends with
// one already, as it does when the library moves a box's children into another. It goes before the spaces that end
// the line, which are then dropped, as at the end of any line.
void endLineForBreak(litehtml::element& box, litehtml::elements_vector& children);

} // namespace engine
