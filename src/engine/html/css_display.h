#pragma once

#include <litehtml/litehtml.h>

#include <string_view>

namespace engine {

// How an element is laid out, given the display that it declares, the one that its parent declares and what the
// library made of its own. The library knows no flex or grid container and runs their items together as inline
// text; such a container is laid out as a block instead, and its items as blocks, in order, as browsers lay them out
// when there is room for no more than one to a line. An inline one is an inline block, whose items keep to its line.
litehtml::style_display shownAs(std::string_view declared, std::string_view parentDeclared,
                                litehtml::style_display read);

// How the root element is laid out, given what the library made of its display: as a block, whatever that says, but
// for a table, a list item or none. It has no parent to be a row or a cell of, nor a line to stand in.
litehtml::style_display rootShownAs(litehtml::style_display read);

} // namespace engine
