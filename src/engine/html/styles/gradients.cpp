/*
 * Turns the first linear or radial gradient in a CSS value into a compact image name that carries
 * its direction or shape and its colour stops. gradientImage() finds the function and splits its
 * arguments, linearHead() or radialHead() encodes the first argument when it is not a colour, and
 * stopsOf() reads the rest. An empty string means that there is no gradient or that it could not
 * be read.
 */
#include "engine/html/styles/gradients.h"

#include "engine/html/styles/scan.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <vector>

namespace engine {
namespace {

constexpr std::string_view imagePrefix = "gradient:";
// Far more than a real gradient has.
constexpr std::size_t mostStops = 32;

struct Stop {
    litehtml::web_color colour;
    // It is -1 for a stop written without a position, until stopsOf() fills it in.
    double at = -1;
};

// Spaces inside parentheses do not end a word, so rgb(1, 2, 3) stays whole. `text` is a copy of
// the view, so a caller may pass the same variable for both arguments and consume it word by word.
std::string_view firstWordOf(std::string_view text, std::string_view& rest) {
    text = css::trimmed(text);
    const std::size_t end = std::min(text.size(), css::findOutside(text, " \t\n\r\f"));
    rest = css::trimmed(text.substr(end));
    return text.substr(0, end);
}

// The number must fill all that comes before the unit: "50%" gives 50, while "%" alone or "5 %"
// gives nothing.
std::optional<double> numberOf(std::string_view text, std::string_view unit) {
    if (!text.ends_with(unit)) return std::nullopt;
    double number = 0;
    const std::string digits(text.substr(0, text.size() - unit.size()));
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

// The stops, with the positions that CSS gives those that have none, as fractions of the gradient's line.
std::vector<Stop> stopsOf(const std::vector<std::string_view>& parts) {
    std::vector<Stop> stops;
    for (const std::string_view part : parts) {
        std::string_view rest;
        const std::string colour(firstWordOf(part, rest));
        // Parts that do not start with a colour are passed over, and so are stops beyond the
        // limit.
        if (!css::isColour(colour) || stops.size() == mostStops) continue;
        std::string_view after;
        const auto at = numberOf(firstWordOf(rest, after), "%");
        stops.push_back({litehtml::web_color::from_string(colour.c_str(), nullptr), at ? *at / 100 : -1});
    }
    if (stops.size() < 2) return {};
    if (stops.front().at < 0) stops.front().at = 0;
    if (stops.back().at < 0) stops.back().at = 1;
    for (std::size_t index = 1; index < stops.size(); ++index) {
        if (stops[index].at < 0) {
            std::size_t next = index;
            // This ends at the last stop at the latest, which was given a position above.
            while (stops[next].at < 0)
                ++next;
            // The gap is shared evenly. With four stops and only the ends placed, the second gets
            // 0 + 1/3; the third then starts from 1/3, with a step of (1 - 1/3) / 2, and gets 2/3.
            const double step = (stops[next].at - stops[index - 1].at) / static_cast<double>(next - index + 1);
            stops[index].at = stops[index - 1].at + step;
        }
        // Positions never go backwards: 40% after 60% becomes 0.6.
        stops[index].at = std::max(stops[index].at, stops[index - 1].at);
    }
    return stops;
}

// The head of a linear gradient's name: its angle, or the corner that it goes to.
std::optional<std::string> linearHead(std::string_view first, bool prefixed) {
    // Prefixed angles start at the right and turn anticlockwise, standard ones start at the top
    // and turn clockwise, so a prefixed 0deg becomes 90.
    if (const auto degrees = numberOf(first, "deg")) return "a" + std::to_string(prefixed ? 90 - *degrees : *degrees);
    if (const auto turns = numberOf(first, "turn")) return "a" + std::to_string(*turns * 360);
    const bool to = css::startsWithLetters(first, "to ");
    if (!to && !prefixed) return std::nullopt;
    std::string_view rest = to ? first.substr(3) : first;
    char horizontal = 0, vertical = 0;
    while (!rest.empty()) {
        const std::string_view word = firstWordOf(rest, rest);
        // Prefixed gradients name the side they come from.
        const bool flip = prefixed && !to;
        if (css::sameLetters(word, "left"))
            horizontal = flip ? 'r' : 'l';
        else if (css::sameLetters(word, "right"))
            horizontal = flip ? 'l' : 'r';
        else if (css::sameLetters(word, "top"))
            vertical = flip ? 'b' : 't';
        else if (css::sameLetters(word, "bottom"))
            vertical = flip ? 't' : 'b';
        else
            return std::nullopt;
    }
    // The horizontal letter comes first whatever order the words had: "to top right" gives "crt".
    if (horizontal && vertical) return std::string("c") + horizontal + vertical;
    if (horizontal) return std::string(horizontal == 'r' ? "a90" : "a270");
    if (vertical) return std::string(vertical == 't' ? "a0" : "a180");
    return std::nullopt;
}

// The head of a radial gradient's name: its shape, its size and its centre.
std::optional<std::string> radialHead(std::string_view first) {
    std::string shape = "e", size = "fc";
    double x = 0.5, y = 0.5;
    // Sides count as a position only after "at": "circle at top left" gives "rcfc0.000_0.000". A
    // word that is not known here, such as a length, rejects the whole head.
    bool atCentre = false;
    for (std::string_view rest = first; !rest.empty();) {
        const std::string_view word = firstWordOf(rest, rest);
        if (css::sameLetters(word, "at"))
            atCentre = true;
        else if (css::sameLetters(word, "circle"))
            shape = "c";
        else if (css::sameLetters(word, "ellipse"))
            shape = "e";
        else if (css::sameLetters(word, "closest-side"))
            size = "cs";
        else if (css::sameLetters(word, "farthest-side"))
            size = "fs";
        else if (css::sameLetters(word, "closest-corner"))
            size = "cc";
        else if (css::sameLetters(word, "farthest-corner"))
            size = "fc";
        else if (atCentre && (css::sameLetters(word, "left") || css::sameLetters(word, "right")))
            x = word[0] == 'l' || word[0] == 'L' ? 0 : 1;
        else if (atCentre && (css::sameLetters(word, "top") || css::sameLetters(word, "bottom")))
            y = word[0] == 't' || word[0] == 'T' ? 0 : 1;
        else if (atCentre && css::sameLetters(word, "center"))
            continue;
        else
            return std::nullopt;
    }
    char head[64];
    std::snprintf(head, sizeof head, "r%s%s%.3f_%.3f", shape.c_str(), size.c_str(), x, y);
    return head;
}

} // namespace

namespace css {

bool isColour(std::string_view word) {
    if (word.starts_with('#') || sameLetters(word, "transparent") || sameLetters(word, "currentcolor")) return true;
    for (const std::string_view function : {"rgb(", "rgba(", "hsl(", "hsla("})
        if (startsWithLetters(word, function)) return true;
    // The library's table of names ends with an entry whose name is null.
    for (const litehtml::def_color* named = litehtml::g_def_colors; named->name; ++named)
        if (sameLetters(word, named->name)) return true;
    return false;
}

} // namespace css

std::string gradientImage(std::string_view value) {
    for (std::size_t at = 0; (at = value.find('(', at)) != value.npos; at = css::pastGroup(value, at)) {
        std::size_t start = at;
        while (start > 0 && css::isNameCharacter(value[start - 1]))
            --start;
        std::string_view function = value.substr(start, at - start);
        const bool prefixed = function.starts_with('-');
        // Drops the prefix up to its second hyphen: "-webkit-linear-gradient" becomes
        // "linear-gradient". Without a second hyphen, npos + 1 wraps to 0 and the name stays as it
        // is.
        if (prefixed) function = function.substr(std::min(function.size(), function.find('-', 1) + 1));
        const bool linear = css::sameLetters(function, "linear-gradient");
        if (!linear && !css::sameLetters(function, "radial-gradient")) continue;
        std::vector<std::string_view> parts = css::splitOutside(css::insideGroup(value, at), ',');
        std::string_view rest;
        // The heads for a gradient that starts directly with a colour: towards the bottom, or an
        // ellipse to the farthest corner around the centre, just as radialHead() writes it.
        std::optional<std::string> head = linear ? "a180" : "refc0.500_0.500";
        if (!css::isColour(firstWordOf(parts.front(), rest))) {
            head = linear ? linearHead(css::trimmed(parts.front()), prefixed) : radialHead(css::trimmed(parts.front()));
            parts.erase(parts.begin());
        }
        const std::vector<Stop> stops = stopsOf(parts);
        // A gradient that cannot be read ends the search; later ones in the value are not tried.
        if (!head || stops.empty()) return "";
        std::string image = std::string(imagePrefix) + *head;
        for (const Stop& stop : stops) {
            char text[32];
            std::snprintf(text, sizeof text, "/%02x%02x%02x%02x@%.4f", stop.colour.red, stop.colour.green,
                          stop.colour.blue, stop.colour.alpha, stop.at);
            image += text;
        }
        return image;
    }
    return "";
}

} // namespace engine
