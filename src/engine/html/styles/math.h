#pragma once

#include "engine/html/styles/lengths.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace engine::css {

// Reads the math functions of a value, `calc()`, `min()`, `max()` and `clamp()`, nested or not, and works out what
// they come to in one element's units (lengths.h).

// Characters as style text has them.
inline bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

inline bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A quantity as the math has it so far: a number, or a length in pixels, which a percentage is too.
struct Quantity {
    bool length = false;
    double value = 0;
};

enum class Function { None, Calc, Min, Max, Clamp };

// What a function's name names, as the math reads it.
Function functionNamed(std::string_view name);

// What one of the unit is in pixels, or none for a unit that is no length's.
std::optional<double> unitInPixels(std::string_view unit, const LengthUnits& units);

// What the function whose name begins at `at` comes to, and where it ends, which `at` is moved to; no quantity once
// it cannot be worked out. As written in a page, `+` and `-` stand between white space, as CSS has them; once
// checkedMath has written it without white space (`asWritten` false), a `+` or `-` after a term is the sign of a sum.
struct MathRead {
    std::optional<Quantity> quantity;
    // A percentage was met while what 100% stands for was not known.
    bool neededWhole = false;
};
MathRead readMath(std::string_view text, std::size_t& at, bool asWritten, const LengthUnits& units);

} // namespace engine::css
