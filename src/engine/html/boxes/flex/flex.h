#pragma once

#include "engine/html/cost/stop.h"

#include <litehtml/litehtml.h>

#include <string_view>

namespace engine {

// Flex containers, which the layout library lays out as blocks of blocks: the view places their items itself, in
// rows or columns, as browsers do.

bool isFlexDisplay(std::string_view declared);

// Whether the container's children can all be laid out as its items. Text that stands loose among them would be an
// item of its own, which the library cannot lay out apart from its container's other children: such a container
// keeps the library's layout, a block of blocks.
bool holdsOnlyItems(const litehtml::element& container);

// Whether the container holds text and nothing else, which browsers lay out as one item. The library lays it out
// as a block; `alignText` then moves the text to where the container's styles put that item.
bool holdsOnlyText(const litehtml::element& container);
void alignText(litehtml::element& container);

// Lays the container out at (x, y) of its parent's content box and each of its items in it, as the library's own
// layout of an element does, and gives its width with its margins, borders and padding. Items are laid out by the
// library as blocks of the sizes that the container gives them; their margins never collapse, with the container's
// or one another's. Every item laid out, and each round of sharing out a line's space, checks the stop and counts
// toward the page's work.
// `firstItem` is then the item that stands first, or null.
int layOutFlex(litehtml::element& container, int x, int y, int maxWidth, const LayoutStop& stop,
               litehtml::element*& firstItem);

// How far above the bottom of the container's margin box the baseline of its text stands, as the library measures
// it to set an inline container in its line: that of its first item.
int baselineOf(litehtml::element& container, litehtml::element* firstItem);

// Whether an element of the page's own (boxes/element.h) lays its children out as flex items, and whether its parent
// lays it out as one. Its children read it from their parent, which is styled before them.
struct FlexRole {
    bool laysOutItems = false, isItem = false, alignsText = false;
};

inline bool placesItems(const litehtml::element::ptr& element) {
    const auto* role = dynamic_cast<const FlexRole*>(element.get());
    return role && role->laysOutItems;
}

} // namespace engine
