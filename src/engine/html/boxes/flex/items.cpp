#include "engine/html/boxes/flex/layout.h"

#include "engine/html/styles/scan.h"

#include <cmath>
#include <cstring>

namespace engine::flex {
namespace {

bool isItem(const litehtml::element& child) {
    if (child.get_display() == litehtml::display_none || child.is_white_space() || child.is_comment() ||
        child.is_break() || isEmptyPseudoElement(child))
        return false;
    const litehtml::element_position position = child.get_element_position();
    return position != litehtml::element_position_absolute && position != litehtml::element_position_fixed;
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
// out, where they take free space here instead; and where it meets the margins of the item's first or last child
// with no border or padding between, it gives those to the item.
void settleMargins(Item& item, int containerWidth) {
    litehtml::element& box = *item.box;
    const litehtml::margins laidOut = box.get_margins();
    box.calc_outlines(containerWidth);
    item.throughTop = std::max(0, laidOut.top - box.get_margins().top);
    item.throughBottom = std::max(0, laidOut.bottom - box.get_margins().bottom);
    item.laidOut = box.get_position().width;
}

} // namespace

bool isEmptyPseudoElement(const litehtml::element& child) {
    const char* tag = child.get_tagName();
    if (!tag || (std::strcmp(tag, "::before") != 0 && std::strcmp(tag, "::after") != 0)) return false;
    const char* content = child.get_style_property("content", false, nullptr);
    const std::string_view given = content ? css::trimmed(content) : std::string_view{};
    return given.empty() || css::sameLetters(given, "none") || css::sameLetters(given, "normal");
}

int widthOfBoxSizing(const litehtml::element& box, int length) {
    return sizesBorderBox(box) ? length - box.get_paddings().width() - box.get_borders().width() : length;
}

int heightOfBoxSizing(const litehtml::element& box, int length) {
    return sizesBorderBox(box) ? length - box.get_paddings().height() - box.get_borders().height() : length;
}

bool measuringOnly() {
    return measuringWidths > 0;
}

int layOutItem(Item& item, int containerWidth, std::optional<int> contentWidth) {
    litehtml::element& box = *item.box;
    int outer = 0;
    if (contentWidth) {
        const litehtml::css_length declared = box.get_css_width();
        // The library takes a table's width as that of its border box, whatever its box sizing.
        const bool borderBox = sizesBorderBox(box) || box.get_display() == litehtml::display_table;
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

int measureItem(Item& item, int containerWidth, std::optional<int> contentWidth) {
    const WidthsOnly measuring;
    const int outer = layOutItem(item, containerWidth, contentWidth);
    item.laidOut = -1;
    return outer;
}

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
                             [](const litehtml::element* box) { return itemStyle(*box, Align::Stretch).order; });
    return boxes;
}

Item FlexLayout::measured(litehtml::element& box) {
    Item item{&box, itemStyle(box, frame.style.items)};
    item.row = frame.style.row;
    box.calc_outlines(frame.width);
    const litehtml::margins margins = box.get_margins();
    const int aroundWidth = margins.width() + box.get_paddings().width() + box.get_borders().width();
    const int aroundHeight = margins.height() + box.get_paddings().height() + box.get_borders().height();
    const bool autoLeft = isAuto(box, "margin-left"), autoRight = isAuto(box, "margin-right");
    const bool autoTop = isAuto(box, "margin-top"), autoBottom = isAuto(box, "margin-bottom");
    const bool visible = box.get_overflow() == litehtml::overflow_visible;
    const std::optional<int> width = specified(box, "width", frame.width, true);
    const std::optional<int> height = specified(box, "height", frame.height, false);
    if (frame.style.row) {
        item.mainAround = aroundWidth, item.crossAround = aroundHeight;
        item.autoMainStart = autoLeft, item.autoMainEnd = autoRight;
        item.autoCrossStart = autoTop, item.autoCrossEnd = autoBottom;
        item.stretched = !height && item.style.self == Align::Stretch && !autoTop && !autoBottom;
        std::optional<int> basis = lengthIn(box, item.style.basis, frame.width);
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
        const int outer = fits ? measureItem(item, frame.width, std::nullopt) : layOutItem(item, frame.width, width);
        const int fitting = std::max(0, std::min(outer, frame.width) - aroundWidth);
        if (fits && !measuringOnly()) layOutItem(item, frame.width, fitting);
        item.cross = width ? item.laidOut : fitting;
        const int content = box.get_position().height;
        std::optional<int> basis = lengthIn(box, item.style.basis, frame.height);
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

std::optional<int> FlexLayout::specified(const litehtml::element& box, const char* property, int of, bool across) {
    const std::optional<int> length = lengthOf(box, property, of);
    if (!length) return std::nullopt;
    return std::max(0, across ? widthOfBoxSizing(box, *length) : heightOfBoxSizing(box, *length));
}

void FlexLayout::settleNarrowest(Item& item) {
    if (!std::exchange(item.minFromContent, false)) return;
    const int narrowest = narrowestWidth(item, frame.width);
    const std::optional<int> width = specified(*item.box, "width", frame.width, true);
    item.minMain = std::min({narrowest, width.value_or(narrowest), item.maxMain});
    item.hypothetical = std::max(item.hypothetical, static_cast<double>(item.minMain));
}

} // namespace engine::flex
