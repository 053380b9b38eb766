/*
 * Tells flex containers whose children can stand as items from those that hold just text, and
 * gives each kind its layout. The element class asks for this as it is styled and keeps the
 * answers for rendering. A container of items then goes to `layOutFlex`, which settles the content
 * size and leaves placing the items to `flex::FlexLayout`. A container of text gets the library's
 * block layout first, and `alignText` shifts the result. The item that `layOutFlex` hands back is
 * the one that `baselineOf` measures from.
 */
#include "engine/html/boxes/flex/flex.h"

#include "engine/html/boxes/flex/layout.h"
#include "engine/html/styles/scan.h"

#include <litehtml/el_text.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace engine {
namespace {

using flex::Align;
using flex::Justify;

} // namespace

bool isFlexDisplay(std::string_view declared) {
    declared = css::trimmed(declared);
    for (const std::string_view kind :
         {"flex", "inline-flex", "-webkit-flex", "-webkit-inline-flex", "-ms-flexbox", "-ms-inline-flexbox"})
        if (css::sameLetters(declared, kind)) return true;
    return false;
}

// White space between items passes, and so does a container with no children, which is then laid
// out with no items.
bool holdsOnlyItems(const litehtml::element& container) {
    for (std::size_t index = 0; index < container.get_children_count(); ++index) {
        const litehtml::element::ptr child = container.get_child(static_cast<int>(index));
        if (dynamic_cast<const litehtml::el_text*>(child.get()) && !child->is_white_space()) return false;
    }
    return true;
}

// Needs at least one text that is not white space, so it is never true together with
// `holdsOnlyItems`.
bool holdsOnlyText(const litehtml::element& container) {
    bool text = false;
    for (std::size_t index = 0; index < container.get_children_count(); ++index) {
        const litehtml::element::ptr child = container.get_child(static_cast<int>(index));
        if (child->is_comment() || flex::isEmptyPseudoElement(*child)) continue;
        if (!dynamic_cast<const litehtml::el_text*>(child.get())) return false;
        text = text || !child->is_white_space();
    }
    return text;
}

// Moves all the text by one offset, so its lines keep their places among themselves. It needs
// positions fresh from a layout: run again on text already moved to the bottom, it would count
// that shift as room above the text and move it once more.
void alignText(litehtml::element& container) {
    // What is measured for its width alone is laid out again before it is drawn.
    if (flex::measuringOnly()) return;
    // The library places no element before or after that holds nothing, which keeps where it stood.
    const auto moved = [&container](std::size_t index) -> litehtml::element* {
        const litehtml::element::ptr child = container.get_child(static_cast<int>(index));
        return flex::isEmptyPseudoElement(*child) ? nullptr : child.get();
    };
    int left = flex::unbounded, right = 0, top = flex::unbounded, bottom = 0;
    for (std::size_t index = 0; index < container.get_children_count(); ++index) {
        litehtml::element* child = moved(index);
        if (!child) continue;
        const litehtml::position& at = child->get_position();
        if (at.width <= 0 && at.height <= 0) continue;
        left = std::min(left, at.x), right = std::max(right, at.x + at.width);
        top = std::min(top, at.y), bottom = std::max(bottom, at.y + at.height);
    }
    // The bounds start out crossed and stay so when no child has a size.
    if (left > right) return;
    const litehtml::position& box = container.get_position();
    const flex::ContainerStyle style = flex::containerStyle(container, box.width, box.height);
    // The item is as wide as its text, and as tall as its lines, which have as much room above the text as below.
    const int wide = right - left, tall = bottom + top;
    const auto along = [&](int free) {
        Justify justify = style.justify;
        // A single item has no neighbour to share space with, so these values come down to start
        // or centre. This precedes the reversal, which therefore sends Between to the end.
        if (justify == Justify::Between) justify = Justify::Start;
        if (justify == Justify::Around || justify == Justify::Evenly) justify = Justify::Centre;
        if (style.reverse && (justify == Justify::Start || justify == Justify::End))
            justify = justify == Justify::Start ? Justify::End : Justify::Start;
        return justify == Justify::Centre ? free / 2 : justify == Justify::End ? free : 0;
    };
    const auto across = [&](int free) {
        return style.items == Align::Centre ? free / 2 : style.items == Align::End ? free : 0;
    };
    // In a box 200 wide, text from 10 to 60 leaves 150 free: centred it should start at 75, so it
    // moves by 65.
    const int dx = (style.row ? along(box.width - wide) : across(box.width - wide)) - left;
    // `top` is not taken off here, as `tall` already holds it: text from 3 to 17 counts as 20
    // tall, and in a box of 40 moves down 10, to stand from 13 to 27.
    const int dy = style.row ? across(box.height - tall) : along(box.height - tall);
    if (dx == 0 && dy == 0) return;
    for (std::size_t index = 0; index < container.get_children_count(); ++index) {
        if (litehtml::element* child = moved(index)) {
            child->get_position().x += dx;
            child->get_position().y += dy;
        }
    }
}

int layOutFlex(litehtml::element& container, int x, int y, int maxWidth, const LayoutStop& stop,
               litehtml::element*& firstItem) {
    // Works out the margins, borders and padding that `around` is read from.
    container.calc_outlines(maxWidth);
    litehtml::position& position = container.get_position();
    position.clear();
    const int around = container.content_margins_width();
    // Its own width, or the one that the flex container around it gives it.
    const std::optional<int> declaredWidth = flex::pixelsOf(container, container.get_css_width(), maxWidth);
    const auto boxSized = [&](int length) { return std::max(0, flex::widthOfBoxSizing(container, length)); };
    int width = declaredWidth ? boxSized(*declaredWidth) : std::max(0, maxWidth - around);
    // The maximum applies before the minimum, so the minimum wins: 280 with a maximum of 200 and a
    // minimum of 240 gives 240.
    if (const auto most = flex::lengthOf(container, "max-width", maxWidth)) width = std::min(width, boxSized(*most));
    const int least = boxSized(flex::lengthOf(container, "min-width", maxWidth).value_or(0));
    width = std::max(width, least);
    // -1 stands for a height left to the content. The call may write to `height` even when it
    // returns false, so the else branch sets it again.
    int height = -1;
    if (container.get_predefined_height(height))
        height = std::max(0, flex::heightOfBoxSizing(container, height));
    else
        height = -1;

    const litehtml::element_position placement = container.get_element_position();
    const bool fitsContent =
        !declaredWidth &&
        (container.get_display() == litehtml::display_inline_block || container.get_float() != litehtml::float_none ||
         placement == litehtml::element_position_absolute || placement == litehtml::element_position_fixed);
    std::vector<litehtml::element*> boxes = flex::itemsOf(container, stop);
    // Set before the early return below, so that a measuring pass leaves it up to date too.
    firstItem = boxes.empty() ? nullptr : boxes.front();
    const auto layOutAt = [&](int contentWidth) {
        flex::Frame frame{contentWidth, height, flex::containerStyle(container, contentWidth, height)};
        flex::FlexLayout layout(container, frame, stop);
        const int preferred = layout.layOut(boxes);
        position.width = contentWidth;
        position.height = layout.height();
        return preferred;
    };
    int preferred = layOutAt(width);
    const auto widthTaken = [&](int content) {
        return std::max({content, least, declaredWidth ? width : 0}) + container.content_margins_width();
    };
    // A measuring pass needs no position, nor the children out of the flow.
    if (flex::measuringOnly()) return widthTaken(preferred);
    // Shrinks to the content but not below the minimum: a preferred 120 in 280, with a minimum of
    // 150, is laid out again at 150.
    if (fitsContent && preferred < width) preferred = layOutAt(std::max(preferred, least));

    // Children taken out of the flow stand where the first item would.
    for (std::size_t index = 0; index < container.get_children_count(); ++index) {
        const litehtml::element::ptr child = container.get_child(static_cast<int>(index));
        const litehtml::element_position childPlacement = child->get_element_position();
        if (child->get_display() != litehtml::display_none && (childPlacement == litehtml::element_position_absolute ||
                                                               childPlacement == litehtml::element_position_fixed))
            container.place_element(child, position.width);
    }

    // Auto margins share out what the final width leaves, so this follows the last layout and
    // precedes reading the left margin for `x`.
    container.calc_auto_margins(maxWidth);
    position.x = x + container.content_margins_left();
    position.y = y + container.content_margins_top();
    return widthTaken(fitsContent ? position.width : preferred);
}

int baselineOf(litehtml::element& container, litehtml::element* firstItem) {
    if (!firstItem) return container.content_margins_bottom();
    litehtml::element& item = *firstItem;
    const litehtml::position& itemAt = item.get_position();
    // The space under the item's margin box. With a container 100 high and an item at 10, 20 high
    // with 5 below it, that is 65.
    const int below = container.get_position().height - (itemAt.y + itemAt.height + item.content_margins_bottom());
    return container.content_margins_bottom() + below + item.get_base_line();
}

} // namespace engine
