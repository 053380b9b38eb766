#include "engine/html/styles/lengths.h"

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

// Deeper than any page nests its math, and shallow enough that reading it never runs out of stack.
constexpr int mostNested = 32;

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A quantity as the math has it so far: a number, or a length in pixels, which a percentage is too.
struct Quantity {
    bool length = false;
    double value = 0;
};

enum class Function { None, Calc, Min, Max, Clamp };

Function functionNamed(std::string_view name) {
    if (sameLetters(name, "calc") || sameLetters(name, "-webkit-calc") || sameLetters(name, "-moz-calc"))
        return Function::Calc;
    if (sameLetters(name, "min")) return Function::Min;
    if (sameLetters(name, "max")) return Function::Max;
    if (sameLetters(name, "clamp")) return Function::Clamp;
    return Function::None;
}

// What one of the unit is in pixels, or none for a unit that is no length's.
std::optional<double> unitInPixels(std::string_view unit, const LengthUnits& units) {
    const double vw = units.viewWidth / 100, vh = units.viewHeight / 100;
    // The view has no bars that come and go, so its small, large and dynamic sizes are one.
    const std::array<std::pair<std::string_view, double>, 24> table{{
        {"px", 1},
        {"em", units.em},
        {"rem", units.rem},
        {"ch", units.ch},
        {"ex", units.ex},
        {"vw", vw},
        {"vh", vh},
        {"vmin", std::min(vw, vh)},
        {"vmax", std::max(vw, vh)},
        {"svw", vw},
        {"lvw", vw},
        {"dvw", vw},
        {"svh", vh},
        {"lvh", vh},
        {"dvh", vh},
        {"svmin", std::min(vw, vh)},
        {"dvmin", std::min(vw, vh)},
        {"svmax", std::max(vw, vh)},
        {"dvmax", std::max(vw, vh)},
        {"pt", 96.0 / 72},
        {"pc", 16},
        {"in", 96},
        {"cm", 96 / 2.54},
        {"mm", 96 / 25.4},
    }};
    for (const auto& [name, pixels] : table)
        if (sameLetters(unit, name)) return pixels;
    if (sameLetters(unit, "q")) return 96 / 101.6;
    return std::nullopt;
}

// Whether the library reads lengths in the unit itself.
bool libraryReads(std::string_view unit) {
    for (const std::string_view known : {"px", "em", "rem", "vw", "vh", "vmin", "vmax", "pt", "pc", "in", "cm", "mm"})
        if (sameLetters(unit, known)) return true;
    return false;
}

// Reads the math of one function. As written in a page, `+` and `-` stand between white space, as CSS has them;
// once checkedMath has written it without white space, a `+` or `-` after a term is the sign of a sum.
class MathReader {
public:
    MathReader(std::string_view text, bool asWritten, const LengthUnits& units)
        : text(text), asWritten(asWritten), units(units) {}

    // The function whose name begins at `at`, and where it ends; none once it cannot be worked out.
    std::optional<Quantity> function(std::size_t& at) {
        const std::size_t opens = text.find('(', at);
        if (opens == text.npos) return std::nullopt;
        const Function kind = functionNamed(text.substr(at, opens - at));
        if (kind == Function::None) return std::nullopt;
        this->at = opens + 1;
        std::optional<Quantity> result = arguments(kind);
        at = this->at;
        return result;
    }

    // Whether a percentage was met while what 100% stands for was not known.
    bool neededWhole() const { return wholeNeeded; }

private:
    void skipSpace() {
        while (at < text.size() && isSpace(text[at]))
            ++at;
    }

    bool take(char c) {
        skipSpace();
        if (at >= text.size() || text[at] != c) return false;
        ++at;
        return true;
    }

    std::optional<Quantity> arguments(Function kind) {
        if (++depth > mostNested) return std::nullopt;
        std::vector<Quantity> values;
        do {
            std::optional<Quantity> value = sum();
            if (!value) return std::nullopt;
            values.push_back(*value);
        } while (take(','));
        if (!take(')')) return std::nullopt;
        --depth;
        const bool alike =
            std::ranges::all_of(values, [&](const Quantity& each) { return each.length == values.front().length; });
        if (!alike) return std::nullopt;
        Quantity result = values.front();
        switch (kind) {
        case Function::Calc:
            if (values.size() != 1) return std::nullopt;
            break;
        case Function::Min: result.value = std::ranges::min(values, {}, &Quantity::value).value; break;
        case Function::Max: result.value = std::ranges::max(values, {}, &Quantity::value).value; break;
        case Function::Clamp:
            if (values.size() != 3) return std::nullopt;
            // The least wins over the most, as in browsers.
            result.value = std::max(values[0].value, std::min(values[1].value, values[2].value));
            break;
        case Function::None: return std::nullopt;
        }
        return result;
    }

    // A `+` or `-` that joins two terms of a sum.
    std::optional<char> sumSign() {
        const std::size_t before = at;
        skipSpace();
        const bool spaceBefore = at > before;
        if (at + 1 >= text.size() || (text[at] != '+' && text[at] != '-')) {
            at = before;
            return std::nullopt;
        }
        if (asWritten && (!spaceBefore || !isSpace(text[at + 1]))) {
            at = before;
            return std::nullopt;
        }
        return text[at++];
    }

    std::optional<Quantity> sum() {
        std::optional<Quantity> total = product();
        while (total) {
            const std::optional<char> sign = sumSign();
            if (!sign) break;
            const std::optional<Quantity> next = product();
            if (!next || next->length != total->length) return std::nullopt;
            total->value += *sign == '+' ? next->value : -next->value;
        }
        return total;
    }

    std::optional<Quantity> product() {
        std::optional<Quantity> total = term();
        while (total) {
            const std::size_t before = at;
            skipSpace();
            if (at >= text.size() || (text[at] != '*' && text[at] != '/')) {
                at = before;
                break;
            }
            const bool divides = text[at++] == '/';
            const std::optional<Quantity> next = term();
            if (!next) return std::nullopt;
            if (divides) {
                // A length is divided only by a number. Nought gives an infinity, which is bounded in the end.
                if (next->length) return std::nullopt;
                total->value /= next->value;
            } else {
                if (total->length && next->length) return std::nullopt;
                total->length = total->length || next->length;
                total->value *= next->value;
            }
        }
        return total;
    }

    std::optional<Quantity> term() {
        skipSpace();
        if (at >= text.size()) return std::nullopt;
        if (text[at] == '(') {
            ++at;
            return arguments(Function::Calc);
        }
        if (isLetter(text[at]) || (text[at] == '-' && at + 1 < text.size() && isLetter(text[at + 1]))) {
            std::size_t end = at;
            while (end < text.size() && isNameCharacter(text[end]))
                ++end;
            const Function kind = functionNamed(text.substr(at, end - at));
            if (end >= text.size() || text[end] != '(' || kind == Function::None) return std::nullopt;
            at = end + 1;
            return arguments(kind);
        }
        return dimension();
    }

    std::optional<Quantity> dimension() {
        std::size_t end = at;
        if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
        const std::size_t digits = end;
        while (end < text.size() && isDigit(text[end]))
            ++end;
        if (end < text.size() && text[end] == '.') {
            ++end;
            while (end < text.size() && isDigit(text[end]))
                ++end;
        }
        if (end == digits || (end == digits + 1 && text[digits] == '.')) return std::nullopt;
        if (end + 1 < text.size() && (text[end] == 'e' || text[end] == 'E')) {
            std::size_t exponent = end + 1;
            if (text[exponent] == '+' || text[exponent] == '-') ++exponent;
            if (exponent < text.size() && isDigit(text[exponent])) {
                end = exponent;
                while (end < text.size() && isDigit(text[end]))
                    ++end;
            }
        }
        double number = 0;
        const char* first = text.data() + at + (text[at] == '+' ? 1 : 0);
        const auto [past, fault] = std::from_chars(first, text.data() + end, number);
        if (fault != std::errc{} || past != text.data() + end || !std::isfinite(number)) return std::nullopt;
        at = end;

        if (at < text.size() && text[at] == '%') {
            ++at;
            if (!units.whole) wholeNeeded = true;
            return Quantity{true, number * units.whole.value_or(0) / 100};
        }
        std::size_t unitEnd = at;
        while (unitEnd < text.size() && (asWritten ? isNameCharacter(text[unitEnd]) : isLetter(text[unitEnd])))
            ++unitEnd;
        if (unitEnd == at) return Quantity{false, number};
        const std::optional<double> pixels = unitInPixels(text.substr(at, unitEnd - at), units);
        if (!pixels) return std::nullopt;
        at = unitEnd;
        return Quantity{true, number * *pixels};
    }

    std::string_view text;
    bool asWritten;
    const LengthUnits& units;
    std::size_t at = 0;
    int depth = 0;
    bool wholeNeeded = false;
};

// Where the name of a function that opens at `opens` begins.
std::size_t nameStart(std::string_view text, std::size_t opens) {
    std::size_t start = opens;
    while (start > 0 && isNameCharacter(text[start - 1]))
        --start;
    return start;
}

// Properties that take a length, or a percentage, and never a plain number.
bool takesOnlyLengths(std::string_view property) {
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
    for (const std::string_view name : {"top", "right", "bottom", "left", "text-indent", "letter-spacing",
                                        "word-spacing", "vertical-align", "z-index", "order"})
        if (property == name) return true;
    return false;
}

std::string written(double number) {
    std::array<char, 32> text{};
    // Without an exponent, which the library would take for a unit.
    const auto [end, fault] = std::to_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
    return fault == std::errc{} ? std::string(text.data(), end) : "0";
}

// What a quantity is written as in the library's terms.
std::string resolvedText(std::string_view property, Quantity quantity) {
    // Nought divided by nought, and an infinity less another, come to nought.
    double value = std::isnan(quantity.value) ? 0 : std::clamp<double>(quantity.value, -longestLength, longestLength);
    if (!mayBeNegative(property)) value = std::max(value, 0.0);
    if (!quantity.length) return written(value);
    return written(std::round(value)) + "px";
}

// The unit of a token that is a number with a unit, or "".
std::string_view unitOf(std::string_view token) {
    std::size_t at = 0;
    if (at < token.size() && (token[at] == '+' || token[at] == '-')) ++at;
    const std::size_t digits = at;
    while (at < token.size() && (isDigit(token[at]) || token[at] == '.'))
        ++at;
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
            MathReader reader(value, true, dummy);
            std::size_t end = start;
            const std::optional<Quantity> result = reader.function(end);
            if (!result || end != past) return std::nullopt;
            if (!result->length && takesOnlyLengths(property)) return std::nullopt;
            checked += value.substr(copied, start - copied);
            checked += kind == Function::Calc ? "calc" : std::string(value.substr(start, at - start));
            for (const char c : value.substr(at, past - at))
                if (!isSpace(c)) checked += c;
            copied = past;
        }
        at = past;
    }
    return checked + std::string(value.substr(copied));
}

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
    font += std::string(ending) + "font-size:" + std::string(sizes[0]) + std::string(ending);
    if (sizes.size() > 1) font += "line-height:" + std::string(sizes[1]) + std::string(ending);
    return font;
}

bool mayHoldLengthsToResolve(const char* value) {
    const auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); };
    for (const char* at = value; *at; ++at) {
        if (*at == '(') {
            // What the name before the bracket ends in: `calc`, `min`, `max` or `clamp`, or another.
            std::size_t length = 0;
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
                MathReader reader(value, false, units);
                std::size_t end = start;
                const std::optional<Quantity> result = reader.function(end);
                if (reader.neededWhole()) return {ResolvedLengths::Outcome::NeedsWhole, {}};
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
        while (end < value.size() && !isSpace(value[end]) && value[end] != ',' && value[end] != '/' &&
               value[end] != '(')
            ++end;
        const std::string_view token = value.substr(at, end - at);
        const std::string_view unit = unitOf(token);
        if (!unit.empty() && unit != "%" && !libraryReads(unit) && unitInPixels(unit, units)) {
            const std::string calc = "calc(" + std::string(token) + ")";
            MathReader wrapped(calc, false, units);
            std::size_t from = 0;
            const std::optional<Quantity> result = wrapped.function(from);
            if (!result) return {};
            replace(at, end, resolvedText(property, *result));
        }
        at = end;
    }
    resolved.value += value.substr(copied);
    return resolved;
}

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
