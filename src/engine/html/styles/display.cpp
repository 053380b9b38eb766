/*
 * Maps declared displays that the layout library does not know to ones that it does. An element's
 * own declaration and its parent's are sorted by containerOf into block container, inline
 * container or neither, and shownAs picks the display from the two. The functions keep no state.
 */
#include "engine/html/styles/display.h"

#include "engine/html/styles/scan.h"

namespace engine {
namespace {

enum class Container { None, Block, Inline };

Container containerOf(std::string_view display) {
    display = css::trimmed(display);
    for (const std::string_view kind : {"flex", "grid", "-webkit-box", "-webkit-flex", "-ms-flexbox", "-ms-grid"})
        if (css::sameLetters(display, kind)) return Container::Block;
    for (const std::string_view kind : {"inline-flex", "inline-grid", "-webkit-inline-box", "-webkit-inline-flex"})
        if (css::sameLetters(display, kind)) return Container::Inline;
    return Container::None;
}

} // namespace

bool holdsItems(std::string_view declared) {
    return containerOf(declared) != Container::None;
}

litehtml::style_display shownAs(std::string_view declared, std::string_view parentDeclared,
                                litehtml::style_display read) {
    // The element's own kind is settled first, so a flex container nested in another is a block
    // whatever its parent is.
    switch (containerOf(declared)) {
    case Container::Block: return litehtml::display_block;
    case Container::Inline: return litehtml::display_inline_block;
    case Container::None: break;
    }
    // The items of an inline container stay in its line, as they stand in a row in browsers.
    if (containerOf(parentDeclared) != Container::Block) return read;
    // A span read as inline becomes a block under a "flex" parent, but stays inline under
    // "inline-flex".
    return shownAsItem(read);
}

litehtml::style_display shownAsItem(litehtml::style_display read) {
    switch (read) {
    case litehtml::display_inline:
    case litehtml::display_inline_block:
    case litehtml::display_inline_text: return litehtml::display_block;
    // Stays a table, so that its rows and cells keep a table around them.
    case litehtml::display_inline_table: return litehtml::display_table;
    default: return read;
    }
}

bool staysInFlow(std::string_view position) {
    position = css::trimmed(position);
    return css::sameLetters(position, "sticky") || css::sameLetters(position, "-webkit-sticky");
}

litehtml::style_display rootShownAs(litehtml::style_display read) {
    switch (read) {
    case litehtml::display_none:
    case litehtml::display_block:
    case litehtml::display_list_item:
    case litehtml::display_table: return read;
    case litehtml::display_inline_table: return litehtml::display_table;
    // Takes in the inline kinds and table parts, so a root read as a table cell becomes a block.
    default: return litehtml::display_block;
    }
}

} // namespace engine
