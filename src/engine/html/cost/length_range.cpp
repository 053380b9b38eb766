/*
 * Clamps the numbers in an element's styles to the bounds that the header sets, so that later
 * integer sums start from small values. `keepLengthsInRange` goes through the library's stored
 * fields by way of the member pointers in `Styled` and writes each back in place, `css_length`
 * values through `keepInRange` and plain ints through `inRange`. `pixelsInRange` applies the same
 * clamps to a copy and returns pixels, leaving its argument unchanged.
 */
#include "engine/html/cost/length_range.h"

#include <litehtml/html_tag.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// Reaches what the library keeps of an element's styles, which it lets only its own kinds of element touch: a
// pointer to a member that is named here reaches that member of any element.
struct Styled : litehtml::html_tag {
    using Margins = litehtml::css_margins litehtml::html_tag::*;
    using Length = litehtml::css_length litehtml::html_tag::*;
    using Number = int litehtml::html_tag::*;
    using Sides = litehtml::margins litehtml::element::*;

    static constexpr Margins margins = &Styled::m_css_margins, padding = &Styled::m_css_padding;
    static constexpr litehtml::css_borders litehtml::html_tag::*borders = &Styled::m_css_borders;
    static constexpr litehtml::css_offsets litehtml::html_tag::*offsets = &Styled::m_css_offsets;
    static constexpr std::array<Length, 9> lengths{
        &Styled::m_css_width,       &Styled::m_css_height,           &Styled::m_css_min_width,
        &Styled::m_css_min_height,  &Styled::m_css_max_width,        &Styled::m_css_max_height,
        &Styled::m_css_text_indent, &Styled::m_css_border_spacing_x, &Styled::m_css_border_spacing_y,
    };
    static constexpr std::array<Number, 4> numbers{&Styled::m_line_height, &Styled::m_font_size,
                                                   &Styled::m_border_spacing_x, &Styled::m_border_spacing_y};
    // Declared in `litehtml::element` rather than `html_tag`, hence the different pointer type; it
    // still applies to an `html_tag`, which derives from that class.
    static constexpr Sides borderWidths = &Styled::m_borders;
};

} // namespace

// Takes a `long long` so that a wide result is clamped before it is narrowed: 3'000'000'000 gives
// 1'000'000 instead of wrapping.
int inRange(long long pixels) {
    return static_cast<int>(std::clamp<long long>(pixels, -longestLength, longestLength));
}

// A predefined length holds a keyword, not a number, and `set_value` would turn it into a number,
// so it is left alone. The bound depends on the unit: 5000% becomes 1000%, while 5000px stays.
void keepInRange(litehtml::css_length& length) {
    if (length.is_predefined()) return;
    const float value = length.val();
    const float most = length.units() == litehtml::css_units_percentage ? largestPercentage : longestLength;
    // What is no number, as an infinity less another, is nought.
    length.set_value(std::isnan(value) ? 0 : std::clamp(value, -most, most), length.units());
}

// A keyword counts as 0. For 50% of 800, `share` is 8.0 and the result 400. Both factors are
// clamped first, yet 1000% of 1'000'000 is still 10'000'000, so the product is clamped again.
int pixelsInRange(const litehtml::css_length& length, int whole) {
    if (length.is_predefined()) return 0;
    litehtml::css_length kept = length;
    keepInRange(kept);
    const double share = kept.units() == litehtml::css_units_percentage ? inRange(whole) / 100.0 : 1;
    return inRange(std::llround(share * kept.val()));
}

void keepLengthsInRange(litehtml::html_tag& element) {
    for (const Styled::Margins sides : {Styled::margins, Styled::padding}) {
        litehtml::css_margins& each = element.*sides;
        for (litehtml::css_length* length : {&each.left, &each.right, &each.top, &each.bottom})
            keepInRange(*length);
    }
    litehtml::css_borders& borders = element.*Styled::borders;
    for (litehtml::css_border* side : {&borders.left, &borders.top, &borders.right, &borders.bottom})
        keepInRange(side->width);
    litehtml::css_border_radius& corners = borders.radius;
    for (litehtml::css_length* length :
         {&corners.top_left_x, &corners.top_left_y, &corners.top_right_x, &corners.top_right_y, &corners.bottom_right_x,
          &corners.bottom_right_y, &corners.bottom_left_x, &corners.bottom_left_y})
        keepInRange(*length);
    litehtml::css_offsets& offsets = element.*Styled::offsets;
    for (litehtml::css_length* length : {&offsets.left, &offsets.top, &offsets.right, &offsets.bottom})
        keepInRange(*length);
    for (const Styled::Length length : Styled::lengths)
        keepInRange(element.*length);
    for (const Styled::Number number : Styled::numbers)
        element.*number = inRange(element.*number);
    // These are border widths already in pixels, stored apart from the `css_borders` widths
    // handled above, so clamping one set doesn't change the other.
    litehtml::margins& widths = element.*Styled::borderWidths;
    for (int* width : {&widths.left, &widths.right, &widths.top, &widths.bottom})
        *width = inRange(*width);
}

} // namespace engine
