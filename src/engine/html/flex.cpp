#include "engine/html/flex.h"

#include "engine/html/css_scan.h"
#include "engine/html/flex_styles.h"

#include <litehtml/el_text.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace engine {
namespace {

using flex::Align;
using flex::Justify;

constexpr int unbounded = std::numeric_limits<int>::max() / 4;

// Places and sizes added up over many items, which can pass what an int holds.
using Pixels = long long;

int pixels(Pixels length) {
    return static_cast<int>(std::clamp<Pixels>(length, -unbounded, unbounded));
}

struct Item {
    litehtml::element* box;
    flex::ItemStyle style;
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
    flex::ContainerStyle style;
    int mainSize() const { return style.row ? width : height; }
};

// The library makes an element before or after another for each rule that names one, where browsers make none
// that has no content.
bool isEmptyPseudoElement(const litehtml::element& child) {
    const char* tag = child.get_tagName();
    if (!tag || (std::strcmp(tag, "::before") != 0 && std::strcmp(tag, "::after") != 0)) return false;
    const char* content = child.get_style_property("content", false, nullptr);
    const std::string_view given = content ? css::trimmed(content) : std::string_view{};
    return given.empty() || css::sameLetters(given, "none") || css::sameLetters(given, "normal");
}

bool isItem(const litehtml::element& child) {
    if (child.get_display() == litehtml::display_none || child.is_white_space() || child.is_comment() ||
        child.is_break() || isEmptyPseudoElement(child))
        return false;
    const litehtml::element_position position = child.get_element_position();
    return position != litehtml::element_position_absolute && position != litehtml::element_position_fixed;
}

int widthOfBoxSizing(const litehtml::element& box, int length) {
    return flex::sizesBorderBox(box) ? length - box.get_paddings().width() - box.get_borders().width() : length;
}

int heightOfBoxSizing(const litehtml::element& box, int length) {
    return flex::sizesBorderBox(box) ? length - box.get_paddings().height() - box.get_borders().height() : length;
}

// How deep the layout is in measuring items for their widths alone. A flex container measures each item before it
// lays it out, and those inside it would measure theirs again each time: while it measures, one inside only reads
// its items' widths and lays none of them out, so that the work grows with the square of the containers nested, not
// as a power of two.
thread_local int measuringWidths = 0;

class WidthsOnly {
public:
    WidthsOnly() { ++measuringWidths; }
    ~WidthsOnly() { --measuringWidths; }
    WidthsOnly(const WidthsOnly&) = delete;
    WidthsOnly& operator=(const WidthsOnly&) = delete;
};

// The item's own margins once the library has laid it out. It centres a block between `auto` margins as it lays it
// out, where they take free space here instead.
void settleMargins(Item& item, int containerWidth) {
    litehtml::element& box = *item.box;
    const litehtml::margins laidOut = box.get_margins();
    box.calc_outlines(containerWidth);
    item.throughTop = std::max(0, laidOut.top - box.get_margins().top);
    item.throughBottom = std::max(0, laidOut.bottom - box.get_margins().bottom);
    item.laidOut = box.get_position().width;
}

// Lays the item out by the library inside the container's width, as wide as its content box is given or, without
// one, as its own styles make it; gives its outer width, its content's own where it is not given one. Every item of
// a flex container is laid out here, as a block of its own: its margins collapse with none of the container's or of
// the other items', and what the library collapses through it from its children is kept apart (settleMargins).
int layOutItem(Item& item, int containerWidth, std::optional<int> contentWidth) {
    litehtml::element& box = *item.box;
    int outer = 0;
    if (contentWidth) {
        const litehtml::css_length declared = box.get_css_width();
        // The library takes a table's width as that of its border box, whatever its box sizing.
        const bool borderBox = flex::sizesBorderBox(box) || box.get_display() == litehtml::display_table;
        litehtml::css_length given;
        given.set_value(static_cast<float>(std::max(0, *contentWidth) +
                                           (borderBox ? box.get_paddings().width() + box.get_borders().width() : 0)),
                        litehtml::css_units_px);
        box.set_css_width(given);
        outer = box.render(0, 0, containerWidth);
        litehtml::css_length restored = declared;
        box.set_css_width(restored);
    } else {
        outer = box.render(0, 0, containerWidth);
    }
    settleMargins(item, containerWidth);
    return outer;
}

// The item's outer width, with what is inside it measured for its width alone: what it has laid out is then to be
// laid out again.
int measureItem(Item& item, int containerWidth, std::optional<int> contentWidth) {
    const WidthsOnly measuring;
    const int outer = layOutItem(item, containerWidth, contentWidth);
    item.laidOut = -1;
    return outer;
}

// The width of the item's content box at its longest word, as the library lays it out when it has no room.
int narrowestWidth(Item& item, int containerWidth) {
    litehtml::element& box = *item.box;
    const WidthsOnly measuring;
    const litehtml::css_length declared = box.get_css_width();
    litehtml::css_length automatic;
    automatic.predef(0);
    box.set_css_width(automatic);
    const int outer = box.render(0, 0, item.mainAround + 1);
    litehtml::css_length restored = declared;
    box.set_css_width(restored);
    settleMargins(item, containerWidth);
    item.laidOut = -1;
    return std::max(0, outer - item.mainAround);
}

class FlexLayout {
public:
    FlexLayout(litehtml::element& container, Frame frame, const LayoutStop& stop)
        : container(container), frame(frame), stop(stop) {}

    // Lays the items out, or only measures them while the items of a container around are measured, and gives the
    // width that the container's content would take with room enough.
    int layOut(std::vector<litehtml::element*>& boxes) {
        items.clear();
        items.reserve(boxes.size());
        for (litehtml::element* box : boxes) {
            stop.check();
            items.push_back(measured(*box));
        }
        breakIntoLines();
        if (measuringWidths > 0) return preferredWidth;
        mainSize = frame.mainSize();
        if (items.empty()) {
            const int given = frame.style.row ? frame.height : frame.width;
            crossSize = given >= 0 ? given : clampedHeight(0);
            if (mainSize < 0) mainSize = clampedHeight(0);
            return 0;
        }
        if (mainSize < 0) mainSize = clampedHeight(longestLine());
        for (Line& line : lines) {
            shareOut(line);
            sizeAcross(line);
        }
        placeLines();
        for (Line& line : lines)
            placeAlong(line);
        place();
        return preferredWidth;
    }

    int height() const { return frame.style.row ? crossSize : mainSize; }

private:
    Item measured(litehtml::element& box) {
        Item item{&box, flex::itemStyle(box, frame.style.items)};
        item.row = frame.style.row;
        box.calc_outlines(frame.width);
        const litehtml::margins margins = box.get_margins();
        const int aroundWidth = margins.width() + box.get_paddings().width() + box.get_borders().width();
        const int aroundHeight = margins.height() + box.get_paddings().height() + box.get_borders().height();
        const bool autoLeft = flex::isAuto(box, "margin-left"), autoRight = flex::isAuto(box, "margin-right");
        const bool autoTop = flex::isAuto(box, "margin-top"), autoBottom = flex::isAuto(box, "margin-bottom");
        const bool visible = box.get_overflow() == litehtml::overflow_visible;
        const std::optional<int> width = specified(box, "width", frame.width, true);
        const std::optional<int> height = specified(box, "height", frame.height, false);
        if (frame.style.row) {
            item.mainAround = aroundWidth, item.crossAround = aroundHeight;
            item.autoMainStart = autoLeft, item.autoMainEnd = autoRight;
            item.autoCrossStart = autoTop, item.autoCrossEnd = autoBottom;
            item.stretched = !height && item.style.self == Align::Stretch && !autoTop && !autoBottom;
            std::optional<int> basis = flex::lengthIn(box, item.style.basis, frame.width);
            if (basis)
                basis = widthOfBoxSizing(box, *basis);
            else
                basis = width;
            if (basis)
                item.base = *basis;
            else
                item.base = std::max(0, measureItem(item, frame.width, std::nullopt) - aroundWidth);
            item.minMain = specified(box, "min-width", frame.width, true).value_or(0);
            item.maxMain = specified(box, "max-width", frame.width, true).value_or(unbounded);
            item.minFromContent = visible && !specified(box, "min-width", frame.width, true);
            // An item's content is no narrower than its longest word unless a size is given to it.
            if (item.minFromContent && basis) settleNarrowest(item);
        } else {
            item.mainAround = aroundHeight, item.crossAround = aroundWidth;
            item.autoMainStart = autoTop, item.autoMainEnd = autoBottom;
            item.autoCrossStart = autoLeft, item.autoCrossEnd = autoRight;
            item.stretched = !width && item.style.self == Align::Stretch && !autoLeft && !autoRight;
            // Across a column, an item fills its line or fits its content.
            const bool fits = !width && !item.stretched;
            const int outer =
                fits ? measureItem(item, frame.width, std::nullopt) : layOutItem(item, frame.width, width);
            const int fitting = std::max(0, std::min(outer, frame.width) - aroundWidth);
            if (fits && measuringWidths == 0) layOutItem(item, frame.width, fitting);
            item.cross = width ? item.laidOut : fitting;
            const int content = box.get_position().height;
            std::optional<int> basis = flex::lengthIn(box, item.style.basis, frame.height);
            if (basis) basis = heightOfBoxSizing(box, *basis);
            item.base = basis ? *basis : content;
            item.minMain = specified(box, "min-height", frame.height, false).value_or(visible && !height ? content : 0);
            item.maxMain = specified(box, "max-height", frame.height, false).value_or(unbounded);
        }
        item.hypothetical = std::clamp(item.base, static_cast<double>(item.minMain),
                                       static_cast<double>(std::max(item.minMain, item.maxMain)));
        preferredWidths.push_back(frame.style.row ? static_cast<int>(std::lround(item.hypothetical)) + aroundWidth
                                                  : item.cross + aroundWidth);
        return item;
    }

    // A size that the item's styles give it, of its content box; a percentage of a size that is not known is none.
    static std::optional<int> specified(const litehtml::element& box, const char* property, int of, bool across) {
        const std::optional<int> length = flex::lengthOf(box, property, of);
        if (!length) return std::nullopt;
        return std::max(0, across ? widthOfBoxSizing(box, *length) : heightOfBoxSizing(box, *length));
    }

    void settleNarrowest(Item& item) {
        if (!std::exchange(item.minFromContent, false)) return;
        const int narrowest = narrowestWidth(item, frame.width);
        const std::optional<int> width = specified(*item.box, "width", frame.width, true);
        item.minMain = std::min({narrowest, width.value_or(narrowest), item.maxMain});
        item.hypothetical = std::max(item.hypothetical, static_cast<double>(item.minMain));
    }

    void breakIntoLines() {
        lines.clear();
        const int room = frame.mainSize() < 0 ? unbounded : frame.mainSize();
        Line line;
        double used = 0;
        for (std::size_t index = 0; index < items.size(); ++index) {
            const double outer = items[index].hypothetical + items[index].mainOutside();
            if (frame.style.wrap && index > line.first && used + frame.style.mainGap + outer > room) {
                line.end = index;
                lines.push_back(line);
                line = Line{index, index};
                used = 0;
            }
            used += (index > line.first ? frame.style.mainGap : 0) + outer;
        }
        line.end = items.size();
        lines.push_back(line);
        preferredWidth = 0;
        Pixels all = 0, widest = 0;
        for (std::size_t index = 0; index < preferredWidths.size(); ++index) {
            all += Pixels{preferredWidths[index]} + (index > 0 ? frame.style.mainGap : 0);
            widest = std::max<Pixels>(widest, preferredWidths[index]);
        }
        if (!frame.style.row)
            preferredWidth = pixels(widest);
        else if (frame.style.wrap)
            preferredWidth = pixels(std::max(std::min<Pixels>(all, frame.width), widest));
        else
            preferredWidth = pixels(all);
    }

    int longestLine() const {
        double longest = 0;
        for (const Line& line : lines) {
            double used = frame.style.mainGap * static_cast<double>(line.end - line.first - 1);
            for (std::size_t index = line.first; index < line.end; ++index)
                used += items[index].hypothetical + items[index].mainOutside();
            longest = std::max(longest, used);
        }
        return pixels(std::llround(longest));
    }

    int clampedHeight(int height) const {
        const int least = specified(container, "min-height", -1, false).value_or(0);
        const int most = specified(container, "max-height", -1, false).value_or(unbounded);
        return std::max(least, std::min(height, most));
    }

    // The line's items grow into its free space or shrink to fit, each by its factor, and those that reach their
    // smallest or largest size keep it while the rest share out what is left.
    void shareOut(const Line& line) {
        const auto gaps = frame.style.mainGap * static_cast<double>(line.end - line.first - 1);
        double hypothetical = gaps;
        for (std::size_t index = line.first; index < line.end; ++index)
            hypothetical += items[index].hypothetical + items[index].mainOutside();
        const bool growing = hypothetical < mainSize;
        for (std::size_t index = line.first; index < line.end; ++index) {
            Item& item = items[index];
            if (hypothetical > mainSize && item.style.shrink > 0) settleNarrowest(item);
            const double factor = growing ? item.style.grow : item.style.shrink;
            item.frozen = factor == 0 || (growing && item.base > item.hypothetical) ||
                          (!growing && item.base < item.hypothetical);
            item.target = item.hypothetical;
        }
        const auto freeSpace = [&] {
            double used = gaps;
            for (std::size_t index = line.first; index < line.end; ++index)
                used += (items[index].frozen ? items[index].target : items[index].base) + items[index].mainOutside();
            return mainSize - used;
        };
        const double initialFree = freeSpace();
        for (;;) {
            std::size_t unfrozen = 0;
            double factors = 0, scaled = 0;
            for (std::size_t index = line.first; index < line.end; ++index) {
                const Item& item = items[index];
                if (item.frozen) continue;
                ++unfrozen;
                factors += growing ? item.style.grow : item.style.shrink;
                scaled += item.style.shrink * item.base;
            }
            stop.check(static_cast<double>(line.end - line.first) / 20);
            if (unfrozen == 0) break;
            double free = freeSpace();
            if (factors < 1 && std::abs(initialFree * factors) < std::abs(free)) free = initialFree * factors;
            double violation = 0;
            for (std::size_t index = line.first; index < line.end; ++index) {
                Item& item = items[index];
                if (item.frozen) continue;
                double wanted = item.base;
                if (growing && factors > 0)
                    wanted += free * item.style.grow / factors;
                else if (!growing && scaled > 0)
                    wanted += free * item.style.shrink * item.base / scaled;
                const double clamped = std::clamp(wanted, static_cast<double>(item.minMain),
                                                  static_cast<double>(std::max(item.minMain, item.maxMain)));
                violation += clamped - wanted;
                item.target = clamped;
            }
            for (std::size_t index = line.first; index < line.end; ++index) {
                Item& item = items[index];
                if (item.frozen) continue;
                const bool atLeast = item.target <= item.minMain, atMost = item.target >= item.maxMain;
                if (violation == 0 || (violation > 0 && atLeast) || (violation < 0 && atMost)) item.frozen = true;
            }
        }
    }

    // Each item laid out at its size along the line, and the line as deep as its deepest item.
    void sizeAcross(Line& line) {
        for (std::size_t index = line.first; index < line.end; ++index) {
            stop.check();
            Item& item = items[index];
            item.main = std::max(0, static_cast<int>(std::lround(item.target)));
            if (frame.style.row) {
                if (item.main != item.laidOut) layOutItem(item, frame.width, item.main);
                item.cross = item.box->get_position().height;
            }
            line.cross = std::max(line.cross, item.outerCross());
        }
        const int containerCross = frame.style.row ? frame.height : frame.width;
        if (!frame.style.wrap && containerCross >= 0) line.cross = containerCross;
    }

    // The lines across the container, stretched to fill it or set in it as its styles say.
    void placeLines() {
        Pixels used = Pixels{frame.style.crossGap} * static_cast<Pixels>(lines.size() - 1);
        for (const Line& line : lines)
            used += line.cross;
        const int given = frame.style.row ? frame.height : frame.width;
        crossSize = given >= 0 ? given : clampedHeight(pixels(used));
        const Pixels free = frame.style.wrap ? crossSize - used : 0;
        const auto count = static_cast<Pixels>(lines.size());
        Pixels at = 0, between = frame.style.crossGap;
        switch (free > 0 ? frame.style.lines : Align::Start) {
        case Align::Stretch:
            for (std::size_t index = 0; index < lines.size(); ++index)
                lines[index].cross += free / count + (static_cast<Pixels>(index) < free % count ? 1 : 0);
            break;
        case Align::Start: break;
        case Align::Centre: at = free / 2; break;
        case Align::End: at = free; break;
        case Align::Between: between += count > 1 ? free / (count - 1) : 0; break;
        case Align::Around:
            at = free / count / 2;
            between += free / count;
            break;
        }
        for (Line& line : lines) {
            line.crossAt = at;
            at += line.cross + between;
        }
    }

    void placeAlong(const Line& line) {
        const auto count = static_cast<Pixels>(line.end - line.first);
        Pixels free = mainSize - Pixels{frame.style.mainGap} * (count - 1);
        Pixels autoMargins = 0;
        for (std::size_t index = line.first; index < line.end; ++index) {
            free -= items[index].outerMain();
            autoMargins += (items[index].autoMainStart ? 1 : 0) + (items[index].autoMainEnd ? 1 : 0);
        }
        Pixels at = 0, between = frame.style.mainGap, margin = 0;
        if (free > 0 && autoMargins > 0) {
            margin = free / autoMargins;
        } else {
            Justify justify = frame.style.justify;
            if (free < 0 && justify == Justify::Between) justify = Justify::Start;
            if (free < 0 && (justify == Justify::Around || justify == Justify::Evenly)) justify = Justify::Centre;
            switch (justify) {
            case Justify::Start: break;
            case Justify::Centre: at = free / 2; break;
            case Justify::End: at = free; break;
            case Justify::Between: between += count > 1 ? free / (count - 1) : 0; break;
            case Justify::Around:
                at = free / count / 2;
                between += free / count;
                break;
            case Justify::Evenly:
                at = free / (count + 1);
                between += free / (count + 1);
                break;
            }
        }
        for (std::size_t index = line.first; index < line.end; ++index) {
            Item& item = items[index];
            at += item.autoMainStart ? margin : 0;
            item.mainAt = at;
            at += item.outerMain() + (item.autoMainEnd ? margin : 0) + between;
            alignAcross(item, line);
        }
    }

    void alignAcross(Item& item, const Line& line) {
        if (item.stretched) {
            const int most = specified(*item.box, frame.style.row ? "max-height" : "max-width",
                                       frame.style.row ? frame.height : frame.width, !frame.style.row)
                                 .value_or(unbounded);
            const int stretched = pixels(std::min<Pixels>(most, line.cross - item.crossOutside()));
            if (frame.style.row)
                item.cross = std::max(item.cross, stretched);
            else if (stretched >= 0) {
                if (stretched != item.laidOut) layOutItem(item, frame.width, stretched);
                item.cross = stretched;
            }
        }
        const Pixels free = line.cross - item.outerCross();
        Pixels offset = 0;
        if (item.autoCrossStart || item.autoCrossEnd) {
            offset = item.autoCrossStart && item.autoCrossEnd ? free / 2 : item.autoCrossStart ? free : 0;
            offset = std::max<Pixels>(0, offset);
        } else if (item.style.self == Align::Centre) {
            offset = free / 2;
        } else if (item.style.self == Align::End) {
            offset = free;
        }
        item.crossAt = line.crossAt + offset;
    }

    void place() {
        for (Item& item : items) {
            stop.check();
            const int main = pixels(frame.style.reverse ? mainSize - item.mainAt - item.outerMain() : item.mainAt);
            const int cross =
                pixels(frame.style.wrapReverse ? crossSize - item.crossAt - item.outerCross() : item.crossAt);
            litehtml::element& box = *item.box;
            litehtml::position& position = box.get_position();
            position.x = (frame.style.row ? main : cross) + box.content_margins_left();
            position.y = (frame.style.row ? cross : main) + box.content_margins_top() + item.throughTop;
            if (frame.style.row)
                position.height = item.cross;
            else
                position.height = item.main;
            box.apply_relative_shift(frame.width);
        }
    }

    litehtml::element& container;
    Frame frame;
    const LayoutStop& stop;
    std::vector<Item> items;
    std::vector<int> preferredWidths;
    std::vector<Line> lines;
    int mainSize = 0, crossSize = 0, preferredWidth = 0;
};

// The container's items, in the order that their styles give them.
std::vector<litehtml::element*> itemsOf(litehtml::element& container, const LayoutStop& stop) {
    std::vector<litehtml::element*> boxes;
    std::vector<int> orders;
    for (std::size_t index = 0; index < container.get_children_count(); ++index) {
        const litehtml::element::ptr child = container.get_child(static_cast<int>(index));
        if (!isItem(*child)) continue;
        boxes.push_back(child.get());
    }
    stop.check(static_cast<double>(boxes.size()) / 20);
    std::ranges::stable_sort(boxes, {},
                             [](const litehtml::element* box) { return flex::itemStyle(*box, Align::Stretch).order; });
    return boxes;
}

} // namespace

bool isFlexDisplay(std::string_view declared) {
    declared = css::trimmed(declared);
    for (const std::string_view kind :
         {"flex", "inline-flex", "-webkit-flex", "-webkit-inline-flex", "-ms-flexbox", "-ms-inline-flexbox"})
        if (css::sameLetters(declared, kind)) return true;
    return false;
}

bool holdsOnlyItems(const litehtml::element& container) {
    for (std::size_t index = 0; index < container.get_children_count(); ++index) {
        const litehtml::element::ptr child = container.get_child(static_cast<int>(index));
        if (dynamic_cast<const litehtml::el_text*>(child.get()) && !child->is_white_space()) return false;
    }
    return true;
}

bool holdsOnlyText(const litehtml::element& container) {
    bool text = false;
    for (std::size_t index = 0; index < container.get_children_count(); ++index) {
        const litehtml::element::ptr child = container.get_child(static_cast<int>(index));
        if (child->is_comment() || isEmptyPseudoElement(*child)) continue;
        if (!dynamic_cast<const litehtml::el_text*>(child.get())) return false;
        text = text || !child->is_white_space();
    }
    return text;
}

void alignText(litehtml::element& container) {
    // What is measured for its width alone is laid out again before it is drawn.
    if (measuringWidths > 0) return;
    // The library places no element before or after that holds nothing, which keeps where it stood.
    const auto moved = [&container](std::size_t index) -> litehtml::element* {
        const litehtml::element::ptr child = container.get_child(static_cast<int>(index));
        return isEmptyPseudoElement(*child) ? nullptr : child.get();
    };
    int left = unbounded, right = 0, top = unbounded, bottom = 0;
    for (std::size_t index = 0; index < container.get_children_count(); ++index) {
        litehtml::element* child = moved(index);
        if (!child) continue;
        const litehtml::position& at = child->get_position();
        if (at.width <= 0 && at.height <= 0) continue;
        left = std::min(left, at.x), right = std::max(right, at.x + at.width);
        top = std::min(top, at.y), bottom = std::max(bottom, at.y + at.height);
    }
    if (left > right) return;
    const litehtml::position& box = container.get_position();
    const flex::ContainerStyle style = flex::containerStyle(container, box.width, box.height);
    // The item is as wide as its text, and as tall as its lines, which have as much room above the text as below.
    const int wide = right - left, tall = bottom + top;
    const auto along = [&](int free) {
        Justify justify = style.justify;
        if (justify == Justify::Between) justify = Justify::Start;
        if (justify == Justify::Around || justify == Justify::Evenly) justify = Justify::Centre;
        if (style.reverse && (justify == Justify::Start || justify == Justify::End))
            justify = justify == Justify::Start ? Justify::End : Justify::Start;
        return justify == Justify::Centre ? free / 2 : justify == Justify::End ? free : 0;
    };
    const auto across = [&](int free) {
        return style.items == Align::Centre ? free / 2 : style.items == Align::End ? free : 0;
    };
    const int dx = (style.row ? along(box.width - wide) : across(box.width - wide)) - left;
    const int dy = style.row ? across(box.height - tall) : along(box.height - tall);
    if (dx == 0 && dy == 0) return;
    for (std::size_t index = 0; index < container.get_children_count(); ++index) {
        if (litehtml::element* child = moved(index)) {
            child->get_position().x += dx;
            child->get_position().y += dy;
        }
    }
}

litehtml::style_display asFlexItem(litehtml::style_display read) {
    switch (read) {
    case litehtml::display_inline:
    case litehtml::display_inline_block:
    case litehtml::display_inline_text: return litehtml::display_block;
    case litehtml::display_inline_table: return litehtml::display_table;
    default: return read;
    }
}

int layOutFlex(litehtml::element& container, int x, int y, int maxWidth, const LayoutStop& stop,
               litehtml::element*& firstItem) {
    container.calc_outlines(maxWidth);
    litehtml::position& position = container.get_position();
    position.clear();
    const int around = container.content_margins_width();
    // Its own width, or the one that the flex container around it gives it.
    const std::optional<int> declaredWidth = flex::pixelsOf(container, container.get_css_width(), maxWidth);
    const auto boxSized = [&](int length) { return std::max(0, widthOfBoxSizing(container, length)); };
    int width = declaredWidth ? boxSized(*declaredWidth) : std::max(0, maxWidth - around);
    if (const auto most = flex::lengthOf(container, "max-width", maxWidth)) width = std::min(width, boxSized(*most));
    const int least = boxSized(flex::lengthOf(container, "min-width", maxWidth).value_or(0));
    width = std::max(width, least);
    int height = -1;
    if (container.get_predefined_height(height))
        height = std::max(0, heightOfBoxSizing(container, height));
    else
        height = -1;

    const litehtml::element_position placement = container.get_element_position();
    const bool fitsContent =
        !declaredWidth &&
        (container.get_display() == litehtml::display_inline_block || container.get_float() != litehtml::float_none ||
         placement == litehtml::element_position_absolute || placement == litehtml::element_position_fixed);
    std::vector<litehtml::element*> boxes = itemsOf(container, stop);
    firstItem = boxes.empty() ? nullptr : boxes.front();
    const auto layOutAt = [&](int contentWidth) {
        Frame frame{contentWidth, height, flex::containerStyle(container, contentWidth, height)};
        FlexLayout layout(container, frame, stop);
        const int preferred = layout.layOut(boxes);
        position.width = contentWidth;
        position.height = layout.height();
        return preferred;
    };
    int preferred = layOutAt(width);
    const auto widthTaken = [&](int content) {
        return std::max({content, least, declaredWidth ? width : 0}) + container.content_margins_width();
    };
    if (measuringWidths > 0) return widthTaken(preferred);
    if (fitsContent && preferred < width) preferred = layOutAt(std::max(preferred, least));

    // Children taken out of the flow stand where the first item would.
    for (std::size_t index = 0; index < container.get_children_count(); ++index) {
        const litehtml::element::ptr child = container.get_child(static_cast<int>(index));
        const litehtml::element_position childPlacement = child->get_element_position();
        if (child->get_display() != litehtml::display_none && (childPlacement == litehtml::element_position_absolute ||
                                                               childPlacement == litehtml::element_position_fixed))
            container.place_element(child, position.width);
    }

    container.calc_auto_margins(maxWidth);
    position.x = x + container.content_margins_left();
    position.y = y + container.content_margins_top();
    return widthTaken(fitsContent ? position.width : preferred);
}

int baselineOf(litehtml::element& container, litehtml::element* firstItem) {
    if (!firstItem) return container.content_margins_bottom();
    litehtml::element& item = *firstItem;
    const litehtml::position& itemAt = item.get_position();
    const int below = container.get_position().height - (itemAt.y + itemAt.height + item.content_margins_bottom());
    return container.content_margins_bottom() + below + item.get_base_line();
}

} // namespace engine
