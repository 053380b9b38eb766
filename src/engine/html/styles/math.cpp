/*
 * Works out CSS math by recursive descent over one text and one shared position: arguments are
 * sums, sums are made of products, products of terms, and a term is a number, a length, a bracket
 * or a further function, which leads back to arguments. Each quantity carries whether it is a
 * length, and the kinds are checked at each step, so that a number added to a length yields
 * nothing. A failure at any depth passes up through all the callers and ends the reading. readMath
 * makes a new reader for each function and also reports a percentage whose whole was unknown.
 */
#include "engine/html/styles/math.h"

#include "engine/html/styles/scan.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

namespace engine::css {
namespace {

// Deeper than any page nests its math, and shallow enough that reading it never runs out of stack.
constexpr int mostNested = 32;

// Reads the math of one function. As written in a page, `+` and `-` stand between white space, as CSS has them;
// once checkedMath has written it without white space, a `+` or `-` after a term is the sign of a sum.
class MathReader {
public:
    // The text and the units are referred to, not copied, so both must outlive the reader.
    MathReader(std::string_view text, bool asWritten, const LengthUnits& units)
        : text(text), asWritten(asWritten), units(units) {}

    // The function whose name begins at `at`, and where it ends; none once it cannot be worked out.
    std::optional<Quantity> function(std::size_t& at) {
        // Without a bracket or a known name, the caller's `at` stays where it was. Past these
        // checks it moves to wherever the reading stopped, even if no quantity comes of it.
        const std::size_t opens = text.find('(', at);
        if (opens == text.npos) return std::nullopt;
        const Function kind = functionNamed(text.substr(at, opens - at));
        if (kind == Function::None) return std::nullopt;
        // The parameter hides the reader's own position of the same name, hence `this->`.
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

    // White space is skipped even when the character is not found, so this serves only before
    // commas and closing brackets, not before a sign, where the space has a meaning.
    bool take(char c) {
        skipSpace();
        if (at >= text.size() || text[at] != c) return false;
        ++at;
        return true;
    }

    // Begins just after the opening bracket and ends just after the closing one. Empty brackets
    // fail, since at least one sum is read.
    std::optional<Quantity> arguments(Function kind) {
        // Plain brackets count towards the depth too. The failing returns leave it raised, which
        // does no harm, as a failure ends the whole reading.
        if (++depth > mostNested) return std::nullopt;
        std::vector<Quantity> values;
        do {
            std::optional<Quantity> value = sum();
            if (!value) return std::nullopt;
            values.push_back(*value);
        } while (take(','));
        if (!take(')')) return std::nullopt;
        --depth;
        // `min(10px, 5)` has no answer, while `min(10px, 5%)` has one, since a percentage counts
        // as a length.
        const bool alike =
            std::ranges::all_of(values, [&](const Quantity& each) { return each.length == values.front().length; });
        if (!alike) return std::nullopt;
        Quantity result = values.front();
        switch (kind) {
        case Function::Calc:
            // Plain brackets are read as Calc as well, so a comma within them fails here.
            if (values.size() != 1) return std::nullopt;
            break;
        case Function::Min: result.value = std::ranges::min(values, {}, &Quantity::value).value; break;
        case Function::Max: result.value = std::ranges::max(values, {}, &Quantity::value).value; break;
        case Function::Clamp:
            // `clamp(10px, 50px, 5px)` takes min(50, 5) = 5 and then max(10, 5) = 10.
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
        // Wherever no sign is found, the position goes back to before the white space, as if
        // nothing had been read.
        const std::size_t before = at;
        skipSpace();
        const bool spaceBefore = at > before;
        if (at + 1 >= text.size() || (text[at] != '+' && text[at] != '-')) {
            at = before;
            return std::nullopt;
        }
        // As written, `1px +2px` is refused here; the sum then ends before the `+`, and the
        // missing closing bracket makes the function fail.
        if (asWritten && (!spaceBefore || !isSpace(text[at + 1]))) {
            at = before;
            return std::nullopt;
        }
        return text[at++];
    }

    // Adds from left to right. Asking for whole products first is what makes `10px + 2 * 3px` come
    // to 16 and not 36.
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
            // The white space must be given back when no `*` or `/` follows: sumSign has to see
            // it, or it would refuse `1px + 2px` as written.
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
                // A length times a length would be an area. With one length the product is a
                // length, on whichever side it stands: `2 * 3px` is 6 pixels.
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
        // A minus before a letter begins a name, as in `-webkit-calc(`; before a digit it is the
        // sign of a number, which dimension reads.
        if (isLetter(text[at]) || (text[at] == '-' && at + 1 < text.size() && isLetter(text[at + 1]))) {
            std::size_t end = at;
            while (end < text.size() && isNameCharacter(text[end]))
                ++end;
            const Function kind = functionNamed(text.substr(at, end - at));
            // The bracket must follow the name at once; a word that is no function has no value
            // here.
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
        // Refuses a sign alone and a point without digits, but lets `.5` through.
        if (end == digits || (end == digits + 1 && text[digits] == '.')) return std::nullopt;
        // An `e` may also begin a unit, so it counts as an exponent only when a digit follows,
        // with or without a sign between: `2e3px` is 2000 pixels, and `2em` keeps its unit.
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
        // std::from_chars accepts a leading minus but no plus, so a plus is stepped over.
        const char* first = text.data() + at + (text[at] == '+' ? 1 : 0);
        const auto [past, fault] = std::from_chars(first, text.data() + end, number);
        if (fault != std::errc{} || past != text.data() + end || !std::isfinite(number)) return std::nullopt;
        at = end;

        if (at < text.size() && text[at] == '%') {
            ++at;
            // An unknown whole counts as nought and is noted, so that the rest is still read and
            // checked; the value means nothing then. With a whole of 200, `50%` is 100 pixels.
            if (!units.whole) wholeNeeded = true;
            return Quantity{true, number * units.whole.value_or(0) / 100};
        }
        std::size_t unitEnd = at;
        // Once the white space is gone, only letters may belong to a unit: otherwise the unit in
        // `10px-5px` would run on through the minus.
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
    // Shared by all the methods: each one that succeeds leaves it just past what it has read.
    std::size_t at = 0;
    int depth = 0;
    bool wholeNeeded = false;
};

} // namespace

Function functionNamed(std::string_view name) {
    if (sameLetters(name, "calc") || sameLetters(name, "-webkit-calc") || sameLetters(name, "-moz-calc"))
        return Function::Calc;
    if (sameLetters(name, "min")) return Function::Min;
    if (sameLetters(name, "max")) return Function::Max;
    if (sameLetters(name, "clamp")) return Function::Clamp;
    return Function::None;
}

std::optional<double> unitInPixels(std::string_view unit, const LengthUnits& units) {
    // A view of 800 by 600 makes `vw` 8 and `vh` 6 pixels, and so `vmin` 6 and `vmax` 8.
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
    // A quarter of a millimetre: 25.4 * 4 = 101.6 to the inch.
    if (sameLetters(unit, "q")) return 96 / 101.6;
    return std::nullopt;
}

MathRead readMath(std::string_view text, std::size_t& at, bool asWritten, const LengthUnits& units) {
    MathReader reader(text, asWritten, units);
    // This must come before neededWhole is asked, since the reading is what sets it. It can be set
    // even when there is no quantity, if something after the percentage failed.
    std::optional<Quantity> quantity = reader.function(at);
    return {quantity, reader.neededWhole()};
}

} // namespace engine::css
