#pragma once

#include <litehtml/litehtml.h>

#include <functional>

namespace engine {

// Gives each box of a styled page that holds rows, cells or row groups the boxes that its table lacks around the
// rest of its children, as the layout library would once the page is styled, but in time that grows with the
// children rather than with their square: the library takes each child out of its box on its own, and moves all
// those after it each time, which keeps long policies inside a centred table or a sticky footer busy for seconds.
// The library then finds those boxes complete. `newBox` makes an element that is no part of the page yet; it is
// given the display and the styles of the box that it becomes.
void addMissingTableBoxes(litehtml::element& root, const std::function<litehtml::element::ptr()>& newBox);

} // namespace engine
