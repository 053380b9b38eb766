/*
 * Works out, for one element, the CSS lengths that the layout library is handed as text, and keeps
 * each answer so that the returned pointer stays usable. resolved() looks for an earlier answer,
 * then measures the units and asks css::resolvedLengths. A value that still needs a whole for its
 * percentages goes into `waiting` with the units measured at that moment, and the caller gets
 * `otherwise`. placeWithin() later finishes those values with the containing block's width and
 * writes the pixels straight into the box, so it has an effect only after resolved() has run.
 */
#include "engine/html/styles/element_lengths.h"

#include "engine/html/cost/length_range.h"

#include <litehtml/document.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace engine {
namespace {

// The properties that the library keeps as lengths of a box, whose percentages are of the containing block's width.
constexpr std::array<std::string_view, 14> ofContainingWidth{
    "width",        "min-width",     "max-width",   "margin-left",    "margin-right", "margin-top", "margin-bottom",
    "padding-left", "padding-right", "padding-top", "padding-bottom", "left",         "right",      "text-indent",
};

bool waitsForContainingWidth(std::string_view property) {
    return std::ranges::find(ofContainingWidth, property) != ofContainingWidth.end();
}

// A run of zeros, measured whole and divided, gives the advance of one to a fraction of a pixel.
constexpr std::size_t zerosCount = 100;

// The units of the element's lengths. Its font size is measured in that of the element around it.
css::LengthUnits unitsOf(const litehtml::element& element, std::string_view property) {
    const litehtml::document::ptr document = element.get_document();
    litehtml::document_container& container = *document->container();
    css::LengthUnits units;
    litehtml::media_features view;
    container.get_media_features(view);
    units.viewWidth = view.width;
    units.viewHeight = view.height;
    const double defaultSize = container.get_default_font_size();
    const litehtml::element::ptr root = document->root();
    const int rootSize = root ? root->get_font_size() : 0;
    // Until the root has a font size of its own, a rem is the container's default size.
    units.rem = rootSize > 0 ? rootSize : defaultSize;

    // An em, ch or ex in a font-size is of the parent's font, since the element's own size is what
    // is being worked out. The root has no parent, so there `fontOf` is null and the default size
    // serves.
    const bool ofFontSize = property == "font-size";
    // The library reads a font without changing the element, though it does not say so.
    auto* fontOf = const_cast<litehtml::element*>(ofFontSize ? element.parent().get() : &element);
    litehtml::font_metrics metrics{};
    const litehtml::uint_ptr font = fontOf ? fontOf->get_font(&metrics) : 0;
    units.em = fontOf && fontOf->get_font_size() > 0 ? fontOf->get_font_size() : defaultSize;
    // If the hundred zeros measure 834 pixels, one ch is 8.34. Without a font it is half an em: 8
    // for an em of 16.
    units.ch =
        font ? container.text_width(std::string(zerosCount, '0').c_str(), font) / double{zerosCount} : units.em / 2;
    units.ex = font && metrics.x_height > 0 ? metrics.x_height : units.em / 2;
    if (ofFontSize) units.whole = units.em;
    // A percentage in a line-height is of the element's own font size, and one in a font-size is
    // of the parent's, so both are known now. For other properties `whole` is left unset here.
    if (property == "line-height") units.whole = units.em;
    return units;
}

} // namespace

const char* ElementLengths::resolved(const litehtml::element& element, const char* property, const char* value,
                                     const char* otherwise) {
    const auto found = std::ranges::find_if(
        known, [&](const Resolved& each) { return each.property == property && each.from == value; });
    // An empty text records that there was no answer, so a repeated question gets that call's
    // `otherwise` without the font being measured again.
    if (found != known.end()) return found->value.empty() ? otherwise : found->value.c_str();

    const css::LengthUnits units = unitsOf(element, property);
    const css::ResolvedLengths worked = css::resolvedLengths(property, value, units);
    std::string text;
    if (worked.outcome == css::ResolvedLengths::Outcome::Resolved) text = worked.value;
    if (worked.outcome == css::ResolvedLengths::Outcome::NeedsWhole && waitsForContainingWidth(property)) {
        // A property waits at most once, or placeWithin() would set the same length twice.
        std::erase_if(waiting, [&](const Waiting& each) { return each.property == property; });
        waiting.push_back({property, value, units});
    }
    // There is one entry for each property. A new value overwrites it, which ends the use of the
    // pointer returned for the old one, while the texts of other properties stay where they are.
    const auto same = std::ranges::find(known, property, &Resolved::property);
    Resolved& entry = same != known.end() ? *same : known.emplace_back();
    entry = {property, value, std::move(text)};
    return entry.value.empty() ? otherwise : entry.value.c_str();
}

void ElementLengths::placeWithin(int containingWidth, const Box& box) const {
    for (const Waiting& each : waiting) {
        // The units are copied so that the stored ones stay as measured, and a box can be placed
        // again within another width. With a width of 400, calc(50% + 10px) comes to 210 pixels.
        css::LengthUnits units = each.units;
        units.whole = containingWidth;
        const std::optional<double> pixels = css::lengthInPixels(each.property, each.value, units);
        if (!pixels) continue;
        const std::string_view property = each.property;
        // The last branch takes whatever name is left, which is text-indent as long as `waiting`
        // holds only names from ofContainingWidth. A name added there needs a branch here too, or
        // its length would land in the text indent.
        litehtml::css_length* length = property == "width"            ? &box.width
                                       : property == "min-width"      ? &box.minWidth
                                       : property == "max-width"      ? &box.maxWidth
                                       : property == "margin-left"    ? &box.margins.left
                                       : property == "margin-right"   ? &box.margins.right
                                       : property == "margin-top"     ? &box.margins.top
                                       : property == "margin-bottom"  ? &box.margins.bottom
                                       : property == "padding-left"   ? &box.padding.left
                                       : property == "padding-right"  ? &box.padding.right
                                       : property == "padding-top"    ? &box.padding.top
                                       : property == "padding-bottom" ? &box.padding.bottom
                                       : property == "left"           ? &box.offsets.left
                                       : property == "right"          ? &box.offsets.right
                                                                      : &box.textIndent;
        length->set_value(static_cast<float>(*pixels), litehtml::css_units_px);
        keepInRange(*length);
    }
}

} // namespace engine
