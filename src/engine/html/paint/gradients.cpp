/*
 * Turns image names such as gradient:a90/ff0000ff@0/0000ffff@1 into cairo sources: a prefix, a
 * shape, then the stops. One reader is handed from step to step and each takes its part off the
 * front, so the steps must run in the order the name is written. The shape and the box give the
 * pattern its geometry, and the stops are then added to it; drawn plainly, the shape is skipped
 * and the stops are averaged. The context's source is set last, so a name that is refused leaves
 * it as it was.
 */
#include "engine/html/paint/gradients.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

namespace engine {
namespace {

using Pattern = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

// Reads the numbers of a gradient's image name, each of which may be anything that a page wrote.
class NameReader {
public:
    explicit NameReader(std::string_view text) : text(text) {}

    // Text that does not match is left unread, so a caller can try one form after another.
    bool take(std::string_view expected) {
        if (!text.starts_with(expected)) return false;
        text.remove_prefix(expected.size());
        return true;
    }
    char letter() {
        if (text.empty()) return 0;
        const char c = text.front();
        text.remove_prefix(1);
        return c;
    }
    std::optional<double> number(double lowest, double highest) {
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The parser also accepts "inf" and "nan", and a NaN would pass through the clamp below
        // unchanged.
        if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
        // A number out of range is moved to the nearer limit, not refused: between 0 and 1, 1.5
        // becomes 1.
        return std::clamp(value, lowest, highest);
    }
    std::optional<unsigned> hex(int digits) {
        if (text.size() < static_cast<std::size_t>(digits)) return std::nullopt;
        unsigned value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + digits, value, 16);
        // Parsing stops without an error at the first character that is no hex digit, so the end
        // must be checked too.
        if (error != std::errc() || end != text.data() + digits) return std::nullopt;
        text.remove_prefix(static_cast<std::size_t>(digits));
        return value;
    }
    bool done() const { return text.empty(); }

private:
    std::string_view text;
};

// The line of a linear gradient across the box, as CSS draws it: its angle is clockwise from upwards, and its
// ends lie where lines at right angles to it pass through the corners.
Pattern linear(NameReader& name, const litehtml::position& box) {
    const double width = box.width, height = box.height;
    double across = 0, down = 0;
    if (name.take("a")) {
        const auto degrees = name.number(-1e6, 1e6);
        if (!degrees) return {nullptr, cairo_pattern_destroy};
        const double angle = *degrees * std::numbers::pi / 180;
        across = std::sin(angle);
        // Upwards is negative with y down: 0 degrees gives (0, -1) and 90 gives (1, 0).
        down = -std::cos(angle);
    } else if (name.take("c")) {
        const char horizontal = name.letter(), vertical = name.letter();
        // Towards a corner, the middle of the line runs through the two others.
        across = (horizontal == 'r' ? 1 : -1) * height;
        down = (vertical == 'b' ? 1 : -1) * width;
        const double length = std::hypot(across, down);
        // Only a box with neither width nor height has no direction here.
        if (length == 0) return {nullptr, cairo_pattern_destroy};
        across /= length;
        down /= length;
    } else {
        return {nullptr, cairo_pattern_destroy};
    }
    // Half the box's extent along the line: at 90 degrees half its width, at 45 in a square of 100
    // about 70.7, half the diagonal.
    const double half = (std::abs(width * across) + std::abs(height * down)) / 2;
    const double x = box.x + width / 2, y = box.y + height / 2;
    return {cairo_pattern_create_linear(x - across * half, y - down * half, x + across * half, y + down * half),
            cairo_pattern_destroy};
}

// An ellipse is a circle drawn in a space squeezed to its height.
Pattern radial(NameReader& name, const litehtml::position& box) {
    const bool circle = name.letter() == 'c';
    const char reach = name.letter(), side = name.letter();
    const auto x = name.number(0, 1);
    const auto y = name.take("_") ? name.number(0, 1) : std::nullopt;
    if (!x || !y) return {nullptr, cairo_pattern_destroy};
    const double left = *x * box.width, right = box.width - left, top = *y * box.height, bottom = box.height - top;
    const bool farthest = reach == 'f';
    const auto pick = [farthest](double a, double b) { return farthest ? std::max(a, b) : std::min(a, b); };
    double across = pick(left, right), down = pick(top, bottom);
    if (circle) across = down = side == 'c' ? std::hypot(across, down) : pick(across, down);
    if (!circle && side == 'c') {
        // This keeps the proportions of the ellipse through the sides and takes it through the
        // corner: sides 150 and 50 away give about 212 and 71, and 0.5 + 0.5 = 1 there.
        across *= std::numbers::sqrt2;
        down *= std::numbers::sqrt2;
    }
    // A centre on an edge can give a radius of nought, which the division below cannot take.
    across = std::max(across, 1.0);
    down = std::max(down, 1.0);
    Pattern pattern(cairo_pattern_create_radial(0, 0, 0, 0, 0, across), cairo_pattern_destroy);
    cairo_matrix_t toPattern;
    // The matrix leads from the page to the pattern, and the translation, though added last,
    // applies first. With radii 212 and 71, a point 71 below the centre lands 212 away, on the
    // circle's rim.
    cairo_matrix_init_scale(&toPattern, 1, across / down);
    cairo_matrix_translate(&toPattern, -(box.x + left), -(box.y + top));
    cairo_pattern_set_matrix(pattern.get(), &toPattern);
    return pattern;
}

// The colours of a gradient's stops, and where they lie between its ends, as `each` is given them; false where the
// name stands for none.
template <class Each>
bool readStops(NameReader& name, const Each& each) {
    int stops = 0;
    while (name.take("/")) {
        const auto colour = name.hex(8);
        const auto at = name.take("@") ? name.number(0, 1) : std::nullopt;
        if (!colour || !at) return false;
        const auto part = [&](int shift) { return ((*colour >> shift) & 0xff) / 255.0; };
        // Red is in the highest byte and alpha in the lowest. Stops are handed on before the rest
        // of the name is checked, so what they built counts only if the result is true.
        each(*at, std::array{part(24), part(16), part(8), part(0)});
        ++stops;
    }
    return stops >= 2 && name.done();
}

} // namespace

bool useGradient(cairo_t* cairo, std::string_view image, const litehtml::position& box) {
    NameReader name(image);
    if (!name.take("gradient:")) return false;
    Pattern pattern = name.take("r") ? radial(name, box) : linear(name, box);
    if (!pattern) return false;
    const bool stopsRead = readStops(name, [&](double at, const std::array<double, 4>& rgba) {
        cairo_pattern_add_color_stop_rgba(pattern.get(), at, rgba[0], rgba[1], rgba[2], rgba[3]);
    });
    if (!stopsRead) return false;
    // Cairo takes its own reference, so the pattern outlives the pointer here.
    cairo_set_source(cairo, pattern.get());
    return true;
}

bool usePlainGradient(cairo_t* cairo, std::string_view image) {
    const std::size_t firstStop = image.find('/');
    if (!image.starts_with("gradient:") || firstStop == image.npos) return false;
    NameReader name(image.substr(firstStop));
    std::array<double, 4> sum{};
    int stops = 0;
    const bool stopsRead = readStops(name, [&](double /*at*/, const std::array<double, 4>& rgba) {
        for (std::size_t channel = 0; channel < sum.size(); ++channel)
            sum[channel] += rgba[channel];
        ++stops;
    });
    if (!stopsRead) return false;
    // Each stop counts alike wherever it lies: opaque red and blue give (0.5, 0, 0.5, 1). At least
    // two were read, so the divisor is not nought.
    cairo_set_source_rgba(cairo, sum[0] / stops, sum[1] / stops, sum[2] / stops, sum[3] / stops);
    return true;
}

} // namespace engine
