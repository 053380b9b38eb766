#include "engine/html/styles/hints.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstring>
#include <limits>

namespace engine {
namespace {

// Wider than any screen; a table of wider borders or padding would only overflow the library's sums.
constexpr int largestHintedLength = 10'000;

bool isTag(const litehtml::element& element, const char* tag) {
    return std::strcmp(element.get_tagName(), tag) == 0;
}

bool isList(const litehtml::element& element) {
    return isTag(element, "ul") || isTag(element, "ol") || isTag(element, "menu") || isTag(element, "dir");
}

bool equalIgnoringCase(std::string_view one, std::string_view other) {
    return std::ranges::equal(one, other, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// A length in pixels: a number that is not negative, or none.
std::optional<int> pixels(const char* text) {
    const std::optional<int> number = text ? htmlInteger(text) : std::nullopt;
    if (!number || *number < 0) return std::nullopt;
    return std::min(*number, largestHintedLength);
}

std::string px(int length) {
    return std::to_string(length) + "px";
}

// The types of an ordered list, whose letters differ by case, and those of an unordered one, whose words do not.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> orderedTypes{{
    {"1", "decimal"},
    {"a", "lower-alpha"},
    {"A", "upper-alpha"},
    {"i", "lower-roman"},
    {"I", "upper-roman"},
}};
constexpr std::array<std::string_view, 4> unorderedTypes{"disc", "circle", "square", "none"};

std::string listStyleOfType(const char* type, bool ordered, bool unordered) {
    if (!type) return "";
    for (const auto& [name, style] : orderedTypes) {
        if (ordered && type == name) return std::string(style);
    }
    for (const std::string_view name : unorderedTypes) {
        if (unordered && equalIgnoringCase(type, name)) return std::string(name);
    }
    return "";
}

std::string listHints(const litehtml::element& element) {
    std::string style;
    if (isTag(element, "ul")) {
        int listsAround = 0;
        for (auto above = element.parent(); above && listsAround < 2; above = above->parent())
            listsAround += isList(*above) ? 1 : 0;
        if (listsAround > 0) style = listsAround == 1 ? "circle" : "square";
    }
    const bool item = isTag(element, "li");
    const std::string typed =
        listStyleOfType(element.get_attr("type"), item || isTag(element, "ol"), item || isTag(element, "ul"));
    if (!typed.empty()) style = typed;
    return style.empty() ? "" : "list-style-type: " + style + ";";
}

// The width of a table's border: what its `border` says, one pixel for what is no length, none without it.
std::optional<int> tableBorder(const litehtml::element& table) {
    const char* border = table.get_attr("border");
    if (!border) return std::nullopt;
    return pixels(border).value_or(1);
}

std::string tableHints(const litehtml::element& table) {
    const std::optional<int> border = tableBorder(table);
    if (!border) return "";
    std::string style = "border-width: " + px(*border) + ";";
    if (*border > 0) style += "border-style: outset; border-color: currentcolor;";
    return style;
}

// The table whose own cell this is: the cell's row lies in it or in one of its row groups.
litehtml::element::ptr tableOfCell(const litehtml::element& cell) {
    litehtml::element::ptr above = cell.parent();
    if (!above || !isTag(*above, "tr")) return nullptr;
    above = above->parent();
    if (above && (isTag(*above, "tbody") || isTag(*above, "thead") || isTag(*above, "tfoot"))) above = above->parent();
    return above && isTag(*above, "table") ? above : nullptr;
}

std::string cellHints(const litehtml::element& cell) {
    const litehtml::element::ptr table = tableOfCell(cell);
    if (!table) return "";
    std::string style;
    if (tableBorder(*table).value_or(0) > 0)
        style += "border-width: 1px; border-style: inset; border-color: currentcolor;";
    if (const std::optional<int> padding = pixels(table->get_attr("cellpadding")))
        style += "padding: " + px(*padding) + ";";
    return style;
}

// A row group's `valign`, which its cells inherit; the library reads a row's and a cell's itself.
std::string rowGroupHints(const litehtml::element& group) {
    const char* align = group.get_attr("valign");
    if (!align) return "";
    for (const char* kept : {"top", "middle", "bottom", "baseline"})
        if (equalIgnoringCase(align, kept)) return std::string("vertical-align: ") + kept + ";";
    return "";
}

// The alignment of text that `align` gives, as its value's case-insensitive words have it, or "".
std::string alignedText(const char* align) {
    if (!align) return "";
    for (const char* kept : {"left", "right", "center", "justify"})
        if (equalIgnoringCase(align, kept)) return kept;
    return equalIgnoringCase(align, "middle") ? "center" : "";
}

bool isHeading(const litehtml::element& element) {
    const char* tag = element.get_tagName();
    return tag[0] == 'h' && tag[1] >= '1' && tag[1] <= '6' && tag[2] == '\0';
}

// The elements whose `align` aligns the blocks inside them as well as their text.
bool alignsBlocks(const litehtml::element& element) {
    for (const char* tag : {"div", "p", "caption", "thead", "tbody", "tfoot", "tr", "td", "th"})
        if (isTag(element, tag)) return true;
    return false;
}

std::string alignHints(const litehtml::element& element) {
    if (!alignsBlocks(element) && !isHeading(element)) return "";
    const std::string align = alignedText(element.get_attr("align"));
    return align.empty() ? "" : "text-align: " + align + ";";
}

// The alignment of blocks that the element's tag or `align` asks for, if any.
std::optional<BlockAlignment> askedAlignment(const litehtml::element& element) {
    if (isTag(element, "center")) return BlockAlignment::Centre;
    if (!alignsBlocks(element)) return std::nullopt;
    const std::string align = alignedText(element.get_attr("align"));
    if (align == "left") return BlockAlignment::Left;
    if (align == "center") return BlockAlignment::Centre;
    if (align == "right") return BlockAlignment::Right;
    return std::nullopt;
}

constexpr const char* textAlignOf(BlockAlignment alignment) {
    return alignment == BlockAlignment::Centre ? "center" : alignment == BlockAlignment::Right ? "right" : "left";
}

// The margins of a body that older pages give in its attributes: one for the top and the bottom, one for the sides,
// each from `marginheight` or `marginwidth` when it has them.
std::string bodyHints(const litehtml::element& body) {
    const auto margin = [&](const char* name, const char* otherwise) {
        return body.get_attr(name) ? pixels(body.get_attr(name)) : pixels(body.get_attr(otherwise));
    };
    std::string style;
    if (const std::optional<int> vertical = margin("marginheight", "topmargin"))
        style += "margin-top: " + px(*vertical) + "; margin-bottom: " + px(*vertical) + ";";
    if (const std::optional<int> horizontal = margin("marginwidth", "leftmargin"))
        style += "margin-left: " + px(*horizontal) + "; margin-right: " + px(*horizontal) + ";";
    return style;
}

// A font's `size`: a number from 1 to 7, or a step up or down from 3, each a size of a keyword.
std::string fontHints(const litehtml::element& font) {
    const char* size = font.get_attr("size");
    if (!size) return "";
    std::string_view text(size);
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\f\r"), text.size()));
    const int sign = text.starts_with('+') ? 1 : text.starts_with('-') ? -1 : 0;
    if (sign != 0) text.remove_prefix(1);
    int number = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Without digits the attribute says nothing, and the font keeps the size around it.
    if (end == text.data()) return "font-size: 100%;";
    if (fault != std::errc{}) number = std::numeric_limits<int>::max();
    const int step = std::clamp(sign == 0 ? number : 3 + sign * std::min(number, 7), 1, 7);
    // The largest has no keyword that the library reads: three times the medium size.
    constexpr std::array<std::string_view, 6> keywords{"x-small", "small", "medium", "large", "x-large", "xx-large"};
    if (step == 7) return "font-size: " + px(3 * font.get_document()->container()->get_default_font_size()) + ";";
    return "font-size: " + std::string(keywords[static_cast<std::size_t>(step - 1)]) + ";";
}

} // namespace

std::optional<int> htmlInteger(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\f\r"), text.size()));
    const bool plus = text.starts_with('+');
    if (plus) text.remove_prefix(1);
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || (text[0] == '-' && !plus))) {
        return std::nullopt;
    }
    int number = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (fault != std::errc{}) return std::nullopt;
    return number;
}

std::string presentationalHints(const litehtml::element& element) {
    if (isTag(element, "table")) return tableHints(element);
    if (isTag(element, "font")) return fontHints(element);
    if (isTag(element, "body")) return bodyHints(element);
    if (isTag(element, "td") || isTag(element, "th")) return cellHints(element) + alignHints(element);
    if (isTag(element, "tbody") || isTag(element, "thead") || isTag(element, "tfoot"))
        return rowGroupHints(element) + alignHints(element);
    return listHints(element) + alignHints(element);
}

BlockAlignment blockAlignmentOf(const litehtml::element& element, BlockAlignment around) {
    const char* declared = element.get_style_property("text-align", false, nullptr);
    if (!declared) return around;
    // The page's own alignment of the element's text, given in its styles, aligns no blocks.
    const std::optional<BlockAlignment> asked = askedAlignment(element);
    return asked && equalIgnoringCase(declared, textAlignOf(*asked)) ? *asked : BlockAlignment::None;
}

std::string ownTextAlignment(const litehtml::element& element, BlockAlignment around) {
    if (!isTag(element, "table") || (around != BlockAlignment::Centre && around != BlockAlignment::Right)) return "";
    return element.get_style_property("text-align", false, nullptr) ? "" : "text-align: left;";
}

bool alignedByItself(const litehtml::element& element) {
    return isTag(element, "table") && element.get_attr("align");
}

void alignWithin(BlockAlignment alignment, int containingWidth, int boxWidth, litehtml::margins& margins) {
    const int spare = containingWidth - boxWidth - margins.left - margins.right;
    if (spare <= 0 || (alignment != BlockAlignment::Centre && alignment != BlockAlignment::Right)) return;
    const int left = alignment == BlockAlignment::Centre ? spare / 2 : spare;
    margins.left += left;
    margins.right += spare - left;
}

void colourBordersWithText(litehtml::element& element, litehtml::css_borders& borders) {
    const std::array<std::pair<const char*, litehtml::css_border*>, 4> sides{{{"border-top-color", &borders.top},
                                                                              {"border-right-color", &borders.right},
                                                                              {"border-bottom-color", &borders.bottom},
                                                                              {"border-left-color", &borders.left}}};
    std::optional<litehtml::web_color> text;
    for (const auto& [property, border] : sides) {
        if (border->style == litehtml::border_style_none || border->style == litehtml::border_style_hidden) continue;
        // A colour that the library cannot read, as it reads none of `currentcolor`, is left out of its styles.
        const char* colour = element.get_style_property(property, false);
        if (colour && !equalIgnoringCase(colour, "currentcolor")) continue;
        if (!text) text = element.get_color("color", true, litehtml::web_color(0, 0, 0));
        border->color = *text;
    }
}

} // namespace engine
