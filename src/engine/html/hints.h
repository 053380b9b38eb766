#pragma once

#include <litehtml/litehtml.h>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What HTML's presentational attributes make of a page, as browsers read them.

// The number in an attribute such as `start`, `value` or `border`: leading white space, a sign and digits, whatever
// follows ignored. None for no digits, or for a number beyond a 32-bit signed integer.
std::optional<int> htmlInteger(std::string_view text);

// The declarations that the element's attributes stand for: the marker of a list or of its items (`type`, and the
// circles and squares of lists nested in lists), a table's `border`, the borders and padding that a table's
// `border` and `cellpadding` give its cells, and the alignment that a row group's `valign` gives them. Empty for an
// element that has none. They are added to the element's styles after the default style sheet and before the page's
// own, which win over them, as in browsers.
std::string presentationalHints(const litehtml::element& element);

// Gives the borders of the element that its styles draw in `currentcolor`, or in no colour, the colour of its text,
// which the library would draw black. Called once the library has read the element's styles into `borders`.
void colourBordersWithText(litehtml::element& element, litehtml::css_borders& borders);

} // namespace engine
