#pragma once

#include <litehtml/litehtml.h>

#include <cstddef>
#include <vector>

namespace engine {

// Far beyond any page that can be shown, and far enough within what an int holds that the sum of two such does not
// leave it, whatever lengths a page gives.
constexpr long long farthestOffset = 1 << 29;
int withinPage(long long length);

// Vertical margins that meet with nothing between them. They make one margin, as wide as the widest positive one
// less the widest negative one.
class AdjoiningMargins {
public:
    AdjoiningMargins() = default;
    explicit AdjoiningMargins(int margin) { add(margin); }

    void add(int margin);
    void add(const AdjoiningMargins& others);
    int width() const { return positive + negative; }

private:
    int positive = 0, negative = 0;
};

// The margins that stand out of a block once those of its children that meet its edges are joined in: what its
// parent collapses with those of its siblings.
struct CollapsedMargins {
    AdjoiningMargins top, bottom;
    // Nothing in flow stands between the block's top and bottom margins, so that they are one, `top`, through which
    // the margins before and after it meet.
    bool through = false;
};

// What lets a block's margins meet those of its children, from its styles and its measured box.
struct BlockEdges {
    // Its top margin meets its first child's, its bottom margin its last child's.
    bool joinsTop = false, joinsBottom = false;
    // A flex or grid container's items keep their margins whole, apart from each other's.
    bool keepsItemMargins = false;
    // Its own margins, as its styles give them.
    int top = 0, bottom = 0;
};

// Whether an element lays its children out in a formatting context of its own, whose margins never meet those
// outside it: the root, floats, absolute boxes, inline blocks, cells, captions, boxes whose overflow is not
// visible, and the items and content of flex and grid containers.
bool laysOutOnItsOwn(const litehtml::element& element, litehtml::overflow overflow, bool isItem, bool isItemContainer);

// Moves the boxes of a block's children to where collapsed margins put them, as the layout library lays them out.
// The library collapses margins only in part: a block's with its first child's as they stand before that child's
// own children are laid out, never through an empty box, and none that is negative. This moves each box once the
// library has finished it, before the next is laid out, so that floats, lines and the blocks after it are laid out
// where it stands.
class MarginFlow {
public:
    // As the block starts to lay out its children, in each layout of it.
    void begin();
    // Before each child is placed. The library lays the last box out again when a float beside it changes its
    // width, and takes it away first.
    void beforePlacing(const litehtml::box::vector& boxes);
    // Whether boxes have been finished since the last call: a line is finished once the next box begins, a block
    // once it is laid out.
    bool hasFinished(const litehtml::box::vector& boxes, bool all) const;
    // Moves the boxes that the library has finished to where the margins before them put them; `all` once the
    // block's layout is done.
    void place(litehtml::html_tag& block, const litehtml::box::vector& boxes, const BlockEdges& edges, bool all);
    // Once the block's layout is done: its own margins, and the height of its content.
    int finish(const BlockEdges& edges);

    // What the block's parent collapses, once the block has been laid out as a block of blocks in this layout;
    // null otherwise, as for a table or an image, whose margins are their own.
    const CollapsedMargins* margins() const { return laidOut ? &collapsed : nullptr; }
    // As each layout of the block begins, so that what an earlier one found is not taken for what this one does.
    void forget() { laidOut = false; }

private:
    struct State {
        // Where the margins that are pending begin: the bottom edge of the last box in flow.
        int cursor = 0;
        AdjoiningMargins pending;
        // The margins of its first children that meet the block's own top margin.
        AdjoiningMargins top;
        // Nothing in flow yet, so the margins met so far meet the block's top margin, where it lets them.
        bool atTop = true;
    };

    void placeLine(litehtml::box& line);
    void placeBlock(litehtml::html_tag& block, litehtml::box& box, const BlockEdges& edges);

    State state;
    // The state before each box that has been placed.
    std::vector<State> before;
    CollapsedMargins collapsed;
    bool laidOut = false;
};

// The least height that a block's styles give its content: a length, or a share of its parent's height where that
// is set.
int leastHeight(const litehtml::css_length& minHeight, const litehtml::element& block, bool borderBox);

// An element of the page's own whose children's margins collapse.
struct MarginsHeld {
    MarginFlow margins;
    // From its styles and its parent's: a flex or grid item, or a container of them.
    bool gridOrFlexItem = false, gridOrFlexContainer = false;
    // Floats have been laid out inside it in its last layout, which a block around it holds unless it holds them
    // itself; and how many it holds.
    bool floatsInside = false;
    int floatsHeld = 0;
};

} // namespace engine
