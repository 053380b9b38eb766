/*
 * Turns math functions, and lengths in units that the library does not read, into plain numbers
 * and whole pixels that it does. The work falls into two stages: checkedMath tests a value's
 * functions without real units and keeps them as text, and resolvedLengths works the value out
 * once the caller has LengthUnits to give. Both walk the value in the same way, jumping over
 * brackets and quotes with pastGroup, looking back from a bracket for the function's name, and
 * copying through what they do not replace. Nothing is kept between calls, so a value can be
 * resolved again with other units.
 */
#include "engine/html/styles/lengths.h"

#include "engine/html/styles/math.h"

#include "engine/html/cost/length_range.h"
#include "engine/html/styles/scan.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <vector>

namespace engine::css {
namespace {

// Whether the library reads lengths in the unit itself.
bool libraryReads(std::string_view unit) {
    for (const std::string_view known : {"px", "em", "rem", "vw", "vh", "vmin", "vmax", "pt", "pc", "in", "cm", "mm"})
        if (sameLetters(unit, known)) return true;
    return false;
}

// Where the name of a function that opens at `opens` begins.
std::size_t nameStart(std::string_view text, std::size_t opens) {
    // Walks back from the bracket: in `1px calc(2px)` the bracket is at 8 and the name begins at
    // 4. A bracket with no name before it gives `opens` itself, hence an empty name.
    std::size_t start = opens;
    while (start > 0 && isNameCharacter(text[start - 1]))
        --start;
    return start;
}

// Properties that take a length, or a percentage, and never a plain number.
bool takesOnlyLengths(std::string_view property) {
    // The hyphen in `border-` leaves out the `border` shorthand, which also holds a style and a
    // colour. `line-height` is in neither list, as a plain number is valid there.
    for (const std::string_view prefix : {"margin", "padding", "inset", "border-", "-litehtml-border-spacing"})
        if (property.starts_with(prefix) && !property.ends_with("color") && !property.ends_with("style")) return true;
    for (const std::string_view name :
         {"width", "height", "min-width", "min-height", "max-width", "max-height", "top", "right", "bottom", "left",
          "font-size", "text-indent", "gap", "row-gap", "column-gap", "flex-basis", "letter-spacing", "word-spacing"})
        if (property == name) return true;
    return false;
}

// Properties whose lengths may be negative; the rest take none below zero.
bool mayBeNegative(std::string_view property) {
    for (const std::string_view prefix : {"margin", "inset", "background-position"})
        if (property.starts_with(prefix)) return true;
    // `z-index` and `order` take plain numbers, but resolvedText raises negative numbers to nought
    // before it looks at whether they are lengths, so they have to be named here to keep a result
    // of -1.
    for (const std::string_view name : {"top", "right", "bottom", "left", "text-indent", "letter-spacing",
                                        "word-spacing", "vertical-align", "z-index", "order"})
        if (property == name) return true;
    return false;
}

std::string written(double number) {
    std::array<char, 32> text{};
    // Without an exponent, which the library would take for a unit.
    const auto [end, fault] = std::to_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
    // Digits that do not fit the 32 characters come out as nought: 1e-40 would need 42 of them
    // without an exponent.
    return fault == std::errc{} ? std::string(text.data(), end) : "0";
}

// What a quantity is written as in the library's terms.
std::string resolvedText(std::string_view property, Quantity quantity) {
    // Nought divided by nought, and an infinity less another, come to nought.
    double value = std::isnan(quantity.value) ? 0 : std::clamp<double>(quantity.value, -longestLength, longestLength);
    if (!mayBeNegative(property)) value = std::max(value, 0.0);
    if (!quantity.length) return written(value);
    // Lengths are rounded to whole pixels while plain numbers keep their fraction. A result of
    // -3.2px is `-3px` for `margin-left` but `0px` for `width`.
    return written(std::round(value)) + "px";
}

// The unit of a token that is a number with a unit, or "".
std::string_view unitOf(std::string_view token) {
    std::size_t at = 0;
    if (at < token.size() && (token[at] == '+' || token[at] == '-')) ++at;
    const std::size_t digits = at;
    while (at < token.size() && (isDigit(token[at]) || token[at] == '.'))
        ++at;
    // A sign alone, or a word such as `auto`, has no digits and so no unit; `-1.5ch` gives `ch`.
    if (at == digits) return {};
    return token.substr(at);
}

} // namespace

std::optional<std::string> checkedMath(std::string_view property, std::string_view value) {
    if (value.find('(') == value.npos) return std::string(value);
    std::string checked;
    std::size_t copied = 0;
    for (std::size_t at = 0; at < value.size();) {
        if (value[at] != '(' && value[at] != '"' && value[at] != '\'') {
            ++at;
            continue;
        }
        const std::size_t past = pastGroup(value, at);
        const std::size_t start = nameStart(value, at);
        const Function kind = value[at] == '(' ? functionNamed(value.substr(start, at - start)) : Function::None;
        if (kind != Function::None) {
            const LengthUnits dummy{.whole = 100};
            std::size_t end = start;
            const std::optional<Quantity> result = readMath(value, end, true, dummy).quantity;
            // The reading has to stop exactly where the bracketed group does; anything left over
            // makes the whole value invalid.
            if (!result || end != past) return std::nullopt;
            if (!result->length && takesOnlyLengths(property)) return std::nullopt;
            checked += value.substr(copied, start - copied);
            checked += kind == Function::Calc ? "calc" : std::string(value.substr(start, at - start));
            // `calc(1px + 2px)` is kept as `calc(1px+2px)`. As the spaces are gone,
            // resolvedLengths reads with false where the reading above passes true.
            for (const char c : value.substr(at, past - at))
                if (!isSpace(c)) checked += c;
            copied = past;
        }
        at = past;
    }
    return checked + std::string(value.substr(copied));
}

// Splits a `font` shorthand whose size or line height is a math function. With `;` as the ending,
// `bold calc(1em+2px)/1.5 serif` becomes `font:bold 16px
// serif;font-size:calc(1em+2px);line-height:1.5;`. None when no word holds such a function.
std::optional<std::string> fontWithMathApart(std::string_view value, std::string_view ending) {
    const std::vector<std::string_view> words = splitOutside(value, ' ');
    const auto math = std::ranges::find_if(words, [](std::string_view word) {
        const std::size_t opens = word.find('(');
        return opens != word.npos &&
               functionNamed(word.substr(nameStart(word, opens), opens - nameStart(word, opens))) != Function::None;
    });
    if (math == words.end()) return std::nullopt;
    const std::vector<std::string_view> sizes = splitOutside(*math, '/');
    std::string font = "font:";
    for (const std::string_view word : words)
        font += (word.data() == words.front().data() ? "" : " ") + std::string(word == *math ? "16px" : word);
    // The separate declarations must follow the shorthand, which would otherwise reset them, and
    // put the real size in place of the 16px.
    font += std::string(ending) + "font-size:" + std::string(sizes[0]) + std::string(ending);
    if (sizes.size() > 1) font += "line-height:" + std::string(sizes[1]) + std::string(ending);
    return font;
}

// A quick test before the full reading. It may say yes needlessly, as for `minmax(`, whose name
// ends in `max`, at the cost of a reading that changes nothing.
bool mayHoldLengthsToResolve(const char* value) {
    const auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); };
    for (const char* at = value; *at; ++at) {
        if (*at == '(') {
            // What the name before the bracket ends in: `calc`, `min`, `max` or `clamp`, or another.
            std::size_t length = 0;
            // Five letters are enough for the longest name, `clamp`, and the first condition keeps
            // the walk from passing the start of the string.
            while (at - length > value && length < 5 && isLetter(at[-1 - static_cast<std::ptrdiff_t>(length)]))
                ++length;
            const std::string_view end(at - length, length);
            for (const std::string_view name : {"calc", "min", "max", "clamp"})
                if (end.size() >= name.size() && sameLetters(end.substr(end.size() - name.size()), name)) return true;
            continue;
        }
        if (!isDigit(*at)) continue;
        // A digit and then a unit that the library does not read, which no colour's digits are followed by.
        const char first = lower(at[1]), second = first ? lower(at[2]) : '\0';
        if ((first == 'c' && second == 'h') || (first == 'e' && second == 'x') || (first == 'q' && !isLetter(second)) ||
            ((first == 's' || first == 'l' || first == 'd') && second == 'v'))
            return true;
    }
    return false;
}

ResolvedLengths resolvedLengths(std::string_view property, std::string_view value, const LengthUnits& units) {
    ResolvedLengths resolved{ResolvedLengths::Outcome::Resolved, {}};
    std::size_t copied = 0;
    // Replacements have to come in order from left to right, since the text between the last one
    // and this is copied first.
    const auto replace = [&](std::size_t start, std::size_t end, const std::string& text) {
        resolved.value += value.substr(copied, start - copied);
        resolved.value += text;
        copied = end;
    };
    for (std::size_t at = 0; at < value.size();) {
        const char c = value[at];
        if (c == '(' || c == '"' || c == '\'') {
            const std::size_t past = pastGroup(value, at);
            const std::size_t start = nameStart(value, at);
            if (c == '(' && functionNamed(value.substr(start, at - start)) != Function::None) {
                std::size_t end = start;
                const MathRead read = readMath(value, end, false, units);
                const std::optional<Quantity>& result = read.quantity;
                // Tested before the quantity, so that a value which needs the whole is reported as
                // such even if no quantity came of it.
                if (read.neededWhole) return {ResolvedLengths::Outcome::NeedsWhole, {}};
                if (!result || end != past) return {};
                replace(start, past, resolvedText(property, *result));
            }
            at = past;
            continue;
        }
        // A token that begins here: a dimension in a unit that the library cannot read is worked out.
        const bool startsToken = at == 0 || isSpace(value[at - 1]) || value[at - 1] == ',' || value[at - 1] == '/';
        if (!startsToken || !(isDigit(c) || c == '.' || c == '-' || c == '+')) {
            ++at;
            continue;
        }
        std::size_t end = at;
        // Stopping at a bracket lets a name that begins with a hyphen be met again at its bracket,
        // where nameStart looks back for it.
        while (end < value.size() && !isSpace(value[end]) && value[end] != ',' && value[end] != '/' &&
               value[end] != '(')
            ++end;
        const std::string_view token = value.substr(at, end - at);
        const std::string_view unit = unitOf(token);
        if (!unit.empty() && unit != "%" && !libraryReads(unit) && unitInPixels(unit, units)) {
            // Wrapping the token lets readMath do the conversion too: with a `ch` of 8 pixels,
            // `2em 5ch` becomes `2em 40px`.
            const std::string calc = "calc(" + std::string(token) + ")";
            std::size_t from = 0;
            const std::optional<Quantity> result = readMath(calc, from, false, units).quantity;
            if (!result) return {};
            replace(at, end, resolvedText(property, *result));
        }
        at = end;
    }
    resolved.value += value.substr(copied);
    return resolved;
}

// Gives a number only when the resolved value is a single length in `px`. `calc(10px+2.6px)` gives
// 13, while `2em`, `0` and `10px 5px` give none.
std::optional<double> lengthInPixels(std::string_view property, std::string_view value, const LengthUnits& units) {
    const ResolvedLengths resolved = resolvedLengths(property, trimmed(value), units);
    if (resolved.outcome != ResolvedLengths::Outcome::Resolved) return std::nullopt;
    double pixels = 0;
    const std::string& text = resolved.value;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), pixels);
    if (fault != std::errc{} || std::string_view(end, text.data() + text.size()) != "px") return std::nullopt;
    return pixels;
}

} // namespace engine::css
