#pragma once

#include <litehtml/litehtml.h>

namespace engine {

// The range that every length of a page's styles is kept in as it enters the layout, whether the layout library
// reads it or the view works it out itself, so that no sum that either makes of one element's lengths, or of
// percentages of a containing block's size, leaves what an int holds. Ordinary pages stay well inside it: the
// longest lengths that they write, such as `text-indent:-99999px`, are a tenth of it.
//
// A box's lengths, each at most a million pixels or ten times a containing size of at most that, add up to a few
// hundred million at most. Where boxes stand along the flow is kept within the page apart (boxes/flow/margins.h), which
// leaves room for a box's lengths beyond it: what many boxes add up to is kept there, not here.
constexpr int longestLength = 1'000'000;
// A percentage of a containing block's size, which is a length in that range.
constexpr float largestPercentage = 1'000;

// A length in pixels kept in range.
int inRange(long long pixels);
// A length that a page's styles give: a number of pixels, a percentage or another unit, kept in range. What is no
// number at all is none.
void keepInRange(litehtml::css_length& length);

// A length of a box's styles in pixels, a share of `whole` for a percentage, kept in range however long the page
// writes it.
int pixelsInRange(const litehtml::css_length& length, int whole);

// Keeps in range the lengths that the library has read from an element's styles and converted to pixels: its
// sizes, margins, padding, borders and their corners, offsets, indent, line height, font size and the spacing of its
// table's cells. Called once the library has read them, before any is laid out.
void keepLengthsInRange(litehtml::html_tag& element);

} // namespace engine
