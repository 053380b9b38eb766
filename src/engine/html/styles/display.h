#pragma once

#include <litehtml/litehtml.h>

#include <string_view>

namespace engine {

// How an element is laid out, given the display that it declares, the one that its parent declares and what the
// library made of its own. The library knows no flex or grid container and runs their items together as inline
// text; such a container is a block to it instead, and its items blocks, in order, as browsers lay them out when
// there is room for no more than one to a line. An inline one is an inline block, whose items keep to its line. The
// view places a flex container's items itself (flex.h).
litehtml::style_display shownAs(std::string_view declared, std::string_view parentDeclared,
                                litehtml::style_display read);

// What an item of a flex or grid container is laid out as: a block, whatever it declares, unless it is hidden, a table
// or a list item.
litehtml::style_display shownAsItem(litehtml::style_display read);

// Whether the display declared is that of a flex or grid container, whose items are laid out apart from each other.
bool holdsItems(std::string_view declared);

// Whether an element whose styles give it that position stands where the flow puts it. A sticky one does in
// browsers, until the page is scrolled past it; the library knows no such position and would take the element out of
// the flow as a fixed one, which then lies over what follows it.
bool staysInFlow(std::string_view position);

// How the root element is laid out, given what the library made of its display: as a block, whatever that says, but
// for a table, a list item or none. It has no parent to be a row or a cell of, nor a line to stand in.
litehtml::style_display rootShownAs(litehtml::style_display read);

} // namespace engine
