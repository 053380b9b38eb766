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
// `border` and `cellpadding` give its cells, the alignment that a row group's `valign` gives them, the alignment of
// text that `align` gives headings, paragraphs, blocks and the parts of tables, a font's `size` as a step from 3, and
// the margins that a body's `marginheight`, `topmargin` and the like give it. Empty for an element that has none.
// They are added to the element's styles after the default style sheet and before the page's own, which win over
// them, as in browsers.
std::string presentationalHints(const litehtml::element& element);

// How an element aligns the blocks inside it that are narrower than it and whose margins are not `auto`, as
// `<center>` and `align` ask.
enum class BlockAlignment { None, Left, Centre, Right };

// How the element aligns the blocks inside it, given how the element around it does: as its tag or its `align`
// asks, or as the elements around it do when its styles give its text no alignment of its own. An alignment of its
// text that the page's styles give stops it, as in browsers.
BlockAlignment blockAlignmentOf(const litehtml::element& element, BlockAlignment around);

// The alignment of text that stops the alignment of blocks around a table at it, so that its cells' text keeps the
// alignment that it would have anywhere else, as in browsers: the table is aligned, not its text. "" for an element
// that is no table, where nothing around aligns blocks, or where the table's own styles align its text.
std::string ownTextAlignment(const litehtml::element& element, BlockAlignment around);

// Whether the element's own `align` places it, as a table's does, whatever the elements around it ask.
bool alignedByItself(const litehtml::element& element);

// Gives the spare width beside a box, `boxWidth` wide within its margins, to its margins as the alignment asks.
void alignWithin(BlockAlignment alignment, int containingWidth, int boxWidth, litehtml::margins& margins);

// Gives the borders of the element that its styles draw in `currentcolor`, or in no colour, the colour of its text,
// which the library would draw black. Called once the library has read the element's styles into `borders`.
void colourBordersWithText(litehtml::element& element, litehtml::css_borders& borders);

} // namespace engine
