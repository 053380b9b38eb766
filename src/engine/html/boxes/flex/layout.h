#pragma once

#include "engine/html/boxes/flex/styles.h"
#include "engine/html/cost/stop.h"

#include <litehtml/litehtml.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace engine::flex {

// The parts of a flex container's layout: its items as the library lays each out (items.cpp), and its lines
// of items, sized and placed (lines.cpp).

constexpr int unbounded = std::numeric_limits<int>::max() / 4;

// Places and sizes added up over many items, which can pass what an int holds.
using Pixels = long long;

inline int pixels(Pixels length) {
    return static_cast<int>(std::clamp<Pixels>(length, -unbounded, unbounded));
}

struct Item {
    litehtml::element* box;
    ItemStyle style;
    // Its margins, borders and padding along each axis, which its outer size adds to its content's; `auto` margins
    // count as none, and take their share of the free space once the items are sized.
    int mainAround = 0, crossAround = 0;
    bool autoMainStart = false, autoMainEnd = false, autoCrossStart = false, autoCrossEnd = false;
    bool stretched = false;
    // Sizes of its content box along the main axis.
    double base = 0, hypothetical = 0, target = 0;
    int minMain = 0, maxMain = unbounded;
    // Whether its smallest size is that of its content's longest word, which is measured only once it matters.
    bool minFromContent = false;
    bool frozen = false;
    // The width of its content box as the library last laid it out in this layout, or -1 before.
    int laidOut = -1;
    // The margins of its first and last child that the library gives to the item as it lays it out, where
    // they meet its own with no border or padding between: a flex item's margins collapse with none of its
    // container's, and these stand beside its own margins, where browsers keep those of the child inside the item.
    int throughTop = 0, throughBottom = 0;
    bool row = true;
    int main = 0, cross = 0;
    Pixels mainAt = 0, crossAt = 0;

    Pixels mainOutside() const { return Pixels{mainAround} + (row ? 0 : Pixels{throughTop} + throughBottom); }
    Pixels crossOutside() const { return Pixels{crossAround} + (row ? Pixels{throughTop} + throughBottom : 0); }
    Pixels outerMain() const { return main + mainOutside(); }
    Pixels outerCross() const { return cross + crossOutside(); }
};

struct Line {
    std::size_t first = 0, end = 0;
    Pixels cross = 0, crossAt = 0;
};

// What the container's content is laid out in.
struct Frame {
    int width = 0;
    // -1 for a height that its items decide.
    int height = -1;
    ContainerStyle style;
    int mainSize() const { return style.row ? width : height; }
};

// The library makes an element before or after another for each rule that names one, where browsers make none
// that has no content.
bool isEmptyPseudoElement(const litehtml::element& child);

// The container's items, in the order that their styles give them.
std::vector<litehtml::element*> itemsOf(litehtml::element& container, const LayoutStop& stop);

// A length of an element's content box, given one of its border box where its styles size that.
int widthOfBoxSizing(const litehtml::element& box, int length);
int heightOfBoxSizing(const litehtml::element& box, int length);

// Whether the layout is measuring the items of a container around for their widths alone, while nothing inside
// them is laid out.
bool measuringOnly();

// Lays the item out by the library inside the container's width, as wide as its content box is given or, without
// one, as its own styles make it; gives its outer width, its content's own where it is not given one. Every item of
// a flex container is laid out here, as a block of its own: its margins collapse with none of the container's or of
// the other items', and what the library collapses through it from its children is kept apart (Item::throughTop).
int layOutItem(Item& item, int containerWidth, std::optional<int> contentWidth);
// The item's outer width, with what is inside it measured for its width alone: what it has laid out is then to be
// laid out again.
int measureItem(Item& item, int containerWidth, std::optional<int> contentWidth);
// The width of the item's content box at its longest word, as the library lays it out when it has no room.
int narrowestWidth(Item& item, int containerWidth);

// Lays out the items of one container in the frame that its own box gives them.
class FlexLayout {
public:
    FlexLayout(litehtml::element& container, Frame frame, const LayoutStop& stop)
        : container(container), frame(frame), stop(stop) {}

    // Lays the items out, or only measures them while the items of a container around are measured, and gives the
    // width that the container's content would take with room enough.
    int layOut(std::vector<litehtml::element*>& boxes);

    int height() const { return frame.style.row ? crossSize : mainSize; }

private:
    // Each item's sizes before its line shares out its space.
    Item measured(litehtml::element& box);
    // A size that the item's styles give it, of its content box; a percentage of a size that is not known is none.
    static std::optional<int> specified(const litehtml::element& box, const char* property, int of, bool across);
    // An item's content is no narrower than its longest word unless a size is given to it.
    void settleNarrowest(Item& item);

    void breakIntoLines();
    int longestLine() const;
    int clampedHeight(int height) const;
    // The line's items grow into its free space or shrink to fit, each by its factor, and those that reach their
    // smallest or largest size keep it while the rest share out what is left.
    void shareOut(const Line& line);
    // Each item laid out at its size along the line, and the line as deep as its deepest item.
    void sizeAcross(Line& line);
    // The lines across the container, stretched to fill it or set in it as its styles say.
    void placeLines();
    void placeAlong(const Line& line);
    void alignAcross(Item& item, const Line& line);
    void place();

    litehtml::element& container;
    Frame frame;
    const LayoutStop& stop;
    std::vector<Item> items;
    std::vector<int> preferredWidths;
    std::vector<Line> lines;
    int mainSize = 0, crossSize = 0, preferredWidth = 0;
};

} // namespace engine::flex
