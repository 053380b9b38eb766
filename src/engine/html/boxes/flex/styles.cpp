/*
 * Reads the flex properties of litehtml elements as text and turns them into the values that the
 * layout works with. containerStyle and itemStyle gather a container's and an item's settings,
 * taking shorthands first and longhands over them, while lengthOf, lengthIn and pixelsOf bring a
 * length to pixels. Text that is absent or not understood gives an empty optional or leaves a
 * setting as it was, so that defaults and earlier values stand. Nothing is stored here: each call
 * reads the element again.
 */
#include "engine/html/boxes/flex/styles.h"

#include "engine/html/cost/length_range.h"
#include "engine/html/styles/scan.h"

#include <litehtml/document.h>

#include <charconv>
#include <cmath>
#include <vector>

namespace engine::flex {
namespace {

// Far beyond what a page gives, and small enough that a sum over all of a page's items stays finite.
constexpr double largestFactor = 1e9;

// Does not look at inherited values. A property that is absent and one that is blank both come
// back empty, which callers take as not given. The view points into the library's own text and
// must not outlive it.
std::string_view property(const litehtml::element& element, const char* name) {
    const char* value = element.get_style_property(name, false, nullptr);
    return value ? css::trimmed(value) : std::string_view{};
}

// Runs of spaces leave no empty words: "0  1 auto" gives three. The words are views into `text`,
// so it has to outlive them.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> all;
    for (std::string_view word : css::splitOutside(css::trimmed(text), ' '))
        if (!(word = css::trimmed(word)).empty()) all.push_back(word);
    return all;
}

// The whole text must be a number: "10px" stops before its end and is refused, which lets
// itemStyle tell a factor from a basis. Empty, negative and infinite values are refused too, and
// 1e20 comes back as 1e9.
std::optional<double> number(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) || value < 0)
        return std::nullopt;
    return std::min(value, largestFactor);
}

// The first word known here decides and others are passed over, so "safe center" gives Centre.
std::optional<Justify> justifyOf(std::string_view value) {
    // A keyword of overflow's safety may stand before the position.
    for (const std::string_view word : words(value)) {
        for (const auto& [name, justify] : {std::pair<std::string_view, Justify>{"flex-start", Justify::Start},
                                            {"start", Justify::Start},
                                            {"left", Justify::Start},
                                            {"normal", Justify::Start},
                                            {"center", Justify::Centre},
                                            {"flex-end", Justify::End},
                                            {"end", Justify::End},
                                            {"right", Justify::End},
                                            {"space-between", Justify::Between},
                                            {"space-around", Justify::Around},
                                            {"space-evenly", Justify::Evenly}})
            if (css::sameLetters(word, name)) return justify;
    }
    return std::nullopt;
}

// Serves single items and whole lines alike. Between and Around have a meaning for lines alone, so
// callers that read an item's alignment have to filter them out.
std::optional<Align> alignOf(std::string_view value) {
    for (const std::string_view word : words(value)) {
        for (const auto& [name, align] : {std::pair<std::string_view, Align>{"stretch", Align::Stretch},
                                          {"normal", Align::Stretch},
                                          {"flex-start", Align::Start},
                                          {"start", Align::Start},
                                          {"self-start", Align::Start},
                                          {"baseline", Align::Start},
                                          {"center", Align::Centre},
                                          {"flex-end", Align::End},
                                          {"end", Align::End},
                                          {"self-end", Align::End},
                                          {"space-between", Align::Between},
                                          {"space-around", Align::Around},
                                          {"space-evenly", Align::Around}})
            if (css::sameLetters(word, name)) return align;
    }
    return std::nullopt;
}

// A word that is not a direction changes nothing, so containerStyle can offer each word of
// `flex-flow` to this and to readWrap, in whatever order they stand.
void readDirection(std::string_view word, ContainerStyle& style) {
    if (css::sameLetters(word, "row"))
        style.row = true, style.reverse = false;
    else if (css::sameLetters(word, "row-reverse"))
        style.row = true, style.reverse = true;
    else if (css::sameLetters(word, "column"))
        style.row = false, style.reverse = false;
    else if (css::sameLetters(word, "column-reverse"))
        style.row = false, style.reverse = true;
}

void readWrap(std::string_view word, ContainerStyle& style) {
    if (css::sameLetters(word, "nowrap"))
        style.wrap = false, style.wrapReverse = false;
    else if (css::sameLetters(word, "wrap"))
        style.wrap = true, style.wrapReverse = false;
    else if (css::sameLetters(word, "wrap-reverse"))
        style.wrap = true, style.wrapReverse = true;
}

// A gap that is a keyword, negative, or a percentage of an unknown size counts as 0.
int gapOf(const litehtml::element& container, std::string_view text, int percentOf) {
    return std::max(0, lengthIn(container, text, percentOf).value_or(0));
}

} // namespace

std::optional<int> lengthIn(const litehtml::element& element, std::string_view text, int percentOf) {
    text = css::trimmed(text);
    if (text.empty()) return std::nullopt;
    litehtml::css_length length;
    // The words listed are read as predefined values, which pixelsOf turns into no length, so
    // `auto` and `content` leave the choice of size to the caller.
    length.fromString(std::string(text), "auto;none;content;normal;max-content;min-content;fit-content", -1);
    return pixelsOf(element, length, percentOf);
}

std::optional<int> pixelsOf(const litehtml::element& element, litehtml::css_length length, int percentOf) {
    if (length.is_predefined()) return std::nullopt;
    const litehtml::css_units units = length.units();
    // A negative `percentOf` stands for a size not known yet, such as a height that the items
    // decide.
    if (units == litehtml::css_units_percentage && percentOf < 0) return std::nullopt;
    if (units == litehtml::css_units_percentage || units == litehtml::css_units_px)
        return pixelsInRange(length, percentOf);
    // The library works a length of another unit out in an int: what a thousand of the unit make, which an int
    // holds for any font that is kept in range, gives the pixels of one.
    keepInRange(length);
    litehtml::css_length thousand;
    thousand.set_value(1000, units);
    // With a font of 16 pixels, 1000em make 16000, so 1.5em gives 16000 / 1000 * 1.5 = 24.
    // Converting a thousand also keeps the fraction of a unit that is not a whole number of
    // pixels.
    const int pixels = element.get_document()->cvt_units(thousand, element.get_font_size(), percentOf);
    return inRange(std::llround(pixels / 1000.0 * length.val()));
}

std::optional<int> lengthOf(const litehtml::element& element, const char* name, int percentOf) {
    return lengthIn(element, property(element, name), percentOf);
}

// lengthOf gives nothing both for `auto` and for a property not set; this tells them apart, as
// only a margin that is `auto` takes free space.
bool isAuto(const litehtml::element& element, const char* name) {
    return css::sameLetters(property(element, name), "auto");
}

bool sizesBorderBox(const litehtml::element& element) {
    return css::sameLetters(property(element, "box-sizing"), "border-box");
}

// `width` and `height` serve only for percentages in gaps; with a height of -1, a row gap in
// percent becomes 0.
ContainerStyle containerStyle(const litehtml::element& container, int width, int height) {
    ContainerStyle style;
    // The shorthand first, so that what the longhands say stands over it.
    for (const std::string_view word : words(property(container, "flex-flow"))) {
        readDirection(word, style);
        readWrap(word, style);
    }
    readDirection(property(container, "flex-direction"), style);
    readWrap(property(container, "flex-wrap"), style);
    style.justify = justifyOf(property(container, "justify-content")).value_or(Justify::Start);
    style.items = alignOf(property(container, "align-items")).value_or(Align::Stretch);
    // These two spread lines and cannot align an item in its line, so the default takes their
    // place.
    if (style.items == Align::Between || style.items == Align::Around) style.items = Align::Stretch;
    style.lines = alignOf(property(container, "align-content")).value_or(Align::Stretch);

    int rowGap = 0, columnGap = 0;
    const std::vector<std::string_view> gap = words(property(container, "gap"));
    if (!gap.empty()) {
        rowGap = gapOf(container, gap[0], height);
        // A single value serves both gaps; with two, the first is the one between rows.
        columnGap = gapOf(container, gap.size() > 1 ? gap[1] : gap[0], width);
    }
    if (const std::string_view row = property(container, "row-gap"); !row.empty())
        rowGap = gapOf(container, row, height);
    if (const std::string_view column = property(container, "column-gap"); !column.empty())
        columnGap = gapOf(container, column, width);
    // Items in a row are set apart by the column gap and its lines by the row gap; a column swaps
    // them. `gap: 10px 20px` gives a row 20 between items and 10 between lines.
    style.mainGap = style.row ? columnGap : rowGap;
    style.crossGap = style.row ? rowGap : columnGap;
    return style;
}

// `containerItems` is the alignment that the item falls back on. itemsOf passes an arbitrary one,
// as it reads the order alone.
ItemStyle itemStyle(const litehtml::element& item, Align containerItems) {
    ItemStyle style;
    const std::string_view flex = property(item, "flex");
    if (css::sameLetters(flex, "none")) {
        style.shrink = 0;
    } else if (css::sameLetters(flex, "auto")) {
        // Just the growth factor changes here; the shrink factor and the basis keep the defaults
        // of ItemStyle, as everything does for `initial` or an absent shorthand.
        style.grow = 1;
    } else if (!flex.empty() && !css::sameLetters(flex, "initial")) {
        // Numbers give the factors, growing first; whatever else is the basis, which is zero when it is left out.
        int numbers = 0;
        style.basis = "0";
        for (const std::string_view word : words(flex)) {
            // After two factors a number is no longer read as one, so in "1 1 0" the last word is
            // the basis. "2 0 100px" grows by 2, does not shrink and starts from 100px, while "1"
            // alone starts from zero.
            const std::optional<double> factor = numbers < 2 ? number(word) : std::nullopt;
            if (factor)
                (numbers++ == 0 ? style.grow : style.shrink) = *factor;
            else
                style.basis = std::string(word);
        }
    }
    // A longhand that is not a valid factor leaves what the shorthand gave.
    if (const auto grow = number(property(item, "flex-grow"))) style.grow = *grow;
    if (const auto shrink = number(property(item, "flex-shrink"))) style.shrink = *shrink;
    if (const std::string_view basis = property(item, "flex-basis"); !basis.empty()) style.basis = basis;

    const std::string_view order = property(item, "order");
    // std::from_chars writes nothing when it fails, so an absent or unreadable order keeps its
    // default.
    std::from_chars(order.data(), order.data() + order.size(), style.order);
    style.self = containerItems;
    // `auto` is no word that alignOf knows, so it too leaves the container's alignment in place.
    if (const auto self = alignOf(property(item, "align-self"));
        self && *self != Align::Between && *self != Align::Around)
        style.self = *self;
    return style;
}

} // namespace engine::flex
