#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::css {

// Lengths that the layout library cannot read: `calc()`, `min()`, `max()` and `clamp()`, nested or not, over
// lengths, percentages and numbers; and the units that depend on the element's font (`ch`, `ex`) or on the view
// (the small, large and dynamic viewport units). They are worked out here for each element, since what they come
// to depends on its font and, for a percentage, on the width of its containing block.

// What one element's lengths are measured by, in pixels.
struct LengthUnits {
    double em = 16, rem = 16;
    // The advance of "0" and the height of "x" in the element's font.
    double ch = 8, ex = 8;
    double viewWidth = 0, viewHeight = 0;
    // What 100% stands for, when it is known.
    std::optional<double> whole;
};

// The value with each of its math functions checked and written without white space inside, so that the library's
// reading of shorthands, which splits them at spaces, keeps each function whole; none when one of them cannot be
// worked out, so that the declaration is dropped as browsers drop it. A value without them is left as it is.
// `property` tells whether a number may stand where a length goes.
std::optional<std::string> checkedMath(std::string_view property, std::string_view value);

// A `font` shorthand whose size or height of lines checkedMath has written as math, as the library reads it: the
// shorthand with a plain size in their place, and then `font-size` and `line-height` apart, each ending in
// `ending`. None for a shorthand without such math.
std::optional<std::string> fontWithMathApart(std::string_view value, std::string_view ending);

// Whether the value may hold a math function or a unit that resolvedLengths works out. Cheap, since the library
// asks for every property of every element.
bool mayHoldLengthsToResolve(const char* value);

struct ResolvedLengths {
    enum class Outcome {
        Resolved,
        // A percentage is part of a sum or a comparison, and what 100% stands for is not yet known.
        NeedsWhole,
        Invalid
    };
    Outcome outcome = Outcome::Invalid;
    std::string value;
};

// The value with each math function and each length in those units replaced by what it comes to: whole pixels for
// a length, as the library lays out in whole pixels, and the number itself for a number. A result that the property
// cannot take below zero is raised to zero.
ResolvedLengths resolvedLengths(std::string_view property, std::string_view value, const LengthUnits& units);

// What a value that checkedMath wrote, one math function or length alone, comes to in pixels; none when it cannot be
// worked out with these units.
std::optional<double> lengthInPixels(std::string_view property, std::string_view value, const LengthUnits& units);

} // namespace engine::css
