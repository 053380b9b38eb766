#pragma once

#include <litehtml/litehtml.h>

#include <optional>
#include <string>
#include <string_view>

namespace engine::flex {

// What a flex container's and its items' styles say of their layout, read from the properties that the layout
// library keeps as written.

enum class Justify { Start, Centre, End, Between, Around, Evenly };
// How an item stands across its line, and how lines stand across their container.
enum class Align { Stretch, Start, Centre, End, Between, Around };

struct ContainerStyle {
    bool row = true, reverse = false;
    bool wrap = false, wrapReverse = false;
    Justify justify = Justify::Start;
    Align items = Align::Stretch, lines = Align::Stretch;
    // Between items on a line, and between lines.
    int mainGap = 0, crossGap = 0;
};

// `width` and `height` are those of the container's content box, which percentages of its gaps are of; a height of
// -1 is one that its content decides.
ContainerStyle containerStyle(const litehtml::element& container, int width, int height);

struct ItemStyle {
    int order = 0;
    double grow = 0, shrink = 1;
    std::string basis = "auto";
    Align self = Align::Stretch;
};

ItemStyle itemStyle(const litehtml::element& item, Align containerItems);

// A length as the element's styles give it, in pixels; none for `auto`, `none` and the like, and for a percentage
// of a size that is not known, which `percentOf` of -1 stands for.
std::optional<int> lengthIn(const litehtml::element& element, std::string_view text, int percentOf);
std::optional<int> lengthOf(const litehtml::element& element, const char* property, int percentOf);
std::optional<int> pixelsOf(const litehtml::element& element, litehtml::css_length length, int percentOf);

bool isAuto(const litehtml::element& element, const char* property);
bool sizesBorderBox(const litehtml::element& element);

} // namespace engine::flex
