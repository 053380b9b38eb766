/*
 * Works out where collapsed margins put a block's children, and which margins are left for the
 * block's parent to collapse. A `MarginFlow` walks the boxes in order, carrying the last bottom
 * edge and the margins pending below it, and shifts each finished box to its place. `begin` comes
 * first, then `place` as boxes are finished, with `all` set for the last, and then `finish`, whose
 * result the parent's own flow reads through `margins()`. Offsets are summed in a wider type and
 * clamped, so that extreme lengths do not overflow.
 */
#include "engine/html/boxes/flow/margins.h"

#include "engine/html/cost/length_range.h"

#include <algorithm>

namespace engine {
namespace {

int added(long long first, long long second) {
    return withinPage(first + second);
}

// An element's position is that of its content box, so its padding and border are taken off to
// reach the border's top edge.
long long borderTopOf(const litehtml::element& element) {
    return static_cast<long long>(const_cast<litehtml::element&>(element).get_position().y) - element.padding_top() -
           element.border_top();
}

long long borderBoxHeightOf(const litehtml::element& element) {
    return static_cast<long long>(const_cast<litehtml::element&>(element).get_position().height) +
           element.padding_top() + element.padding_bottom() + element.border_top() + element.border_bottom();
}

// The margins of a child that the page's own elements did not lay out: a table, an image, or a box that the page's
// styles add before or after an element.
CollapsedMargins ownMarginsOf(const litehtml::element& element) {
    CollapsedMargins margins{AdjoiningMargins(element.margin_top()), AdjoiningMargins(element.margin_bottom())};
    margins.through =
        element.get_display() == litehtml::display_block && borderBoxHeightOf(element) == 0 && !element.is_replaced();
    // Both margins of an empty block become one in `top`, since `placeBlock` reads nothing else of
    // a child that margins pass through.
    if (margins.through) margins.top.add(margins.bottom);
    return margins;
}

} // namespace

int withinPage(long long length) {
    return static_cast<int>(std::clamp(length, -farthestOffset, farthestOffset));
}

// Zero stands in both extremes from the start, so a positive margin leaves `negative` alone and
// the other way round: 20, 10 and -5 make 20 - 5 = 15.
void AdjoiningMargins::add(int margin) {
    margin = withinPage(margin);
    positive = std::max(positive, margin);
    negative = std::min(negative, margin);
}

void AdjoiningMargins::add(const AdjoiningMargins& others) {
    positive = std::max(positive, others.positive);
    negative = std::min(negative, others.negative);
}

bool laysOutOnItsOwn(const litehtml::element& element, litehtml::overflow overflow, bool isItem, bool isItemContainer) {
    switch (element.get_display()) {
    case litehtml::display_inline_block:
    case litehtml::display_inline_table:
    case litehtml::display_table:
    case litehtml::display_table_cell:
    case litehtml::display_table_caption: return true;
    default: break;
    }
    return !element.have_parent() || element.get_float() != litehtml::float_none || !element.in_normal_flow() ||
           overflow != litehtml::overflow_visible || isItem || isItemContainer;
}

int leastHeight(const litehtml::css_length& minHeight, const litehtml::element& block, bool borderBox) {
    int least = 0;
    if (minHeight.is_predefined()) return 0;
    if (minHeight.units() == litehtml::css_units_percentage) {
        const litehtml::element::ptr parent = block.parent();
        int parentHeight = 0;
        // A share of a parent's height that is not set leaves the least at 0, as if no least
        // height were given.
        if (parent && parent->get_predefined_height(parentHeight)) least = pixelsInRange(minHeight, parentHeight);
    } else {
        least = pixelsInRange(minHeight, 0);
    }
    // The result is for the content alone: 100 with 20 of padding and 2 of borders in height
    // leaves 78. Padding larger than the least height would take it below zero, which the last
    // line prevents.
    if (least != 0 && borderBox)
        least = added(least, -static_cast<long long>(block.get_paddings().height()) - block.get_borders().height());
    return std::max(least, 0);
}

void MarginFlow::begin() {
    state = {};
    before.clear();
    laidOut = false;
}

void MarginFlow::beforePlacing(const litehtml::box::vector& boxes) {
    // Fewer boxes than were placed means that the library took some away. `before[n]` is the state
    // before box n, so going back to it undoes what the boxes from n on added.
    if (boxes.size() >= before.size()) return;
    state = before[boxes.size()];
    before.resize(boxes.size());
}

bool MarginFlow::hasFinished(const litehtml::box::vector& boxes, bool all) const {
    if (boxes.size() < before.size()) return true;
    // The last line may still take more content, so it counts as unfinished until `all` is set.
    const std::size_t unfinished = !all && !boxes.empty() && boxes.back()->get_type() == litehtml::box_line ? 1 : 0;
    return boxes.size() - unfinished > before.size();
}

void MarginFlow::place(litehtml::html_tag& block, const litehtml::box::vector& boxes, const BlockEdges& edges,
                       bool all) {
    beforePlacing(boxes);
    // Where the block's top edge keeps margins in, the first child's margin is laid out inside the
    // block instead of joining the block's own.
    if (before.empty()) state.atTop = edges.joinsTop;
    const std::size_t finished =
        !all && !boxes.empty() && boxes.back()->get_type() == litehtml::box_line ? boxes.size() - 1 : boxes.size();
    while (before.size() < finished) {
        litehtml::box& box = *boxes[before.size()];
        // Saved before the box changes the state, so that the size of `before` is also the index
        // of the next box to place.
        before.push_back(state);
        if (box.get_type() == litehtml::box_line)
            placeLine(box);
        else
            placeBlock(block, box, edges);
    }
}

void MarginFlow::placeLine(litehtml::box& line) {
    // A line that holds no text, such as the last of a block that ends in a break, is no taller than nothing.
    if (line.height() == 0) {
        // The state stays as it was, so the margins on both sides of such a line still meet.
        line.y_shift(added(state.cursor, -static_cast<long long>(line.top())));
        return;
    }
    // At the top, the margins met so far stand outside the block, so the line starts at 0;
    // elsewhere they take up room above it.
    const int top = state.atTop ? 0 : added(state.cursor, state.pending.width());
    line.y_shift(added(top, -static_cast<long long>(line.top())));
    state = {added(top, line.height()), {}, state.top, false};
}

void MarginFlow::placeBlock(litehtml::html_tag& block, litehtml::box& box, const BlockEdges& edges) {
    litehtml::elements_vector held;
    box.get_elements(held);
    if (held.empty() || !held.front()) return;
    const litehtml::element::ptr& child = held.front();
    const auto* flowing = dynamic_cast<const MarginsHeld*>(child.get());
    const CollapsedMargins margins =
        flowing && flowing->margins.margins() ? *flowing->margins.margins() : ownMarginsOf(*child);

    if (edges.keepsItemMargins) {
        // Spending the pending margin before the item and again after it makes margins add up: 10
        // below one item and 15 above the next leave 25, not 15.
        state.cursor = added(state.cursor, state.pending.width());
        state.pending = {};
    }
    AdjoiningMargins above = state.pending;
    above.add(margins.top);
    // With the cursor at 100, 20 pending and a top margin of 30, the child's border starts at 130.
    int top = added(state.cursor, above.width());
    // A block that clears the floats before it has its border below them, and the margins above it stop there.
    const bool clears = child->get_clear() != litehtml::clear_none && block.get_cleared_top(child, top) > top;
    if (clears) {
        top = block.get_cleared_top(child, top);
        state.atTop = false;
    } else if (state.atTop) {
        // The margin joins the block's own and moves the block, so the child stays at 0 within it.
        state.top.add(margins.top);
        top = 0;
    }
    // The shift is measured from where the box stands now, whatever margin the library already
    // gave it.
    const int shift = added(top, -borderTopOf(*child));
    if (shift != 0) {
        box.y_shift(shift);
        // The floats inside a child that holds none of its own are kept by a block around it, where they moved.
        if (!child->is_floats_holder() && (!flowing || flowing->floatsInside)) block.update_floats(shift, child);
    }

    // An empty block leaves the cursor alone and passes its margins on to the next box. At the top
    // they are in `state.top` already, and adding them to `pending` too would count them below the
    // block's top edge.
    if (margins.through && !clears) {
        if (!state.atTop) state.pending.add(margins.top);
        return;
    }
    state.cursor = added(top, borderBoxHeightOf(*child));
    state.pending = margins.bottom;
    state.atTop = false;
    if (edges.keepsItemMargins) {
        state.cursor = added(state.cursor, state.pending.width());
        state.pending = {};
    }
}

int MarginFlow::finish(const BlockEdges& edges) {
    if (before.empty()) state.atTop = edges.joinsTop;
    collapsed = {AdjoiningMargins(edges.top), AdjoiningMargins(edges.bottom), false};
    if (edges.joinsTop) collapsed.top.add(state.top);
    int height = state.cursor;
    // Nothing in flow was met and both edges are open, so all the margins end up in `top`, and
    // `bottom` is emptied so that the parent does not meet them twice.
    if (state.atTop && edges.joinsTop && edges.joinsBottom) {
        collapsed.through = true;
        collapsed.top.add(state.pending);
        collapsed.top.add(collapsed.bottom);
        collapsed.bottom = {};
    } else if (edges.joinsBottom) {
        collapsed.bottom.add(state.pending);
    } else {
        // A closed bottom edge keeps the last margin inside: a cursor at 80 with 20 pending gives
        // a content height of 100.
        height = added(height, state.pending.width());
    }
    laidOut = true;
    before = {};
    return std::max(height, 0);
}

} // namespace engine
