#pragma once

#include "engine/geometry.h"

#include <algorithm>
#include <vector>

// A name with the grinning face, whose yellow is far from any ink that the tests give a label.
inline constexpr const char* nameWithEmoji = "Ann😀";

// Much more red and green than blue, as the face is, also where it is faded or drawn over a dark ground.
inline bool isYellow(engine::Color pixel) {
    return pixel.red > 2 * pixel.blue + 40 && pixel.green > 2 * pixel.blue + 30;
}

inline long yellowPixels(const std::vector<engine::Color>& pixels) {
    return std::ranges::count_if(pixels, isYellow);
}
