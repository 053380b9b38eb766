#pragma once

#include "engine/geometry.h"

#include <cstdint>
#include <vector>

namespace engine {

// Pixels in rows from the top, each 0xAARRGGBB with the colours premultiplied by alpha.
struct Bitmap {
    Bitmap(int width, int height)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

    PixelRect area() const { return {0, 0, width, height}; }
    int rowBytes() const { return width * static_cast<int>(sizeof(std::uint32_t)); }
    std::size_t bytes() const { return pixels.size() * sizeof(std::uint32_t); }

    int width;
    int height;
    std::vector<std::uint32_t> pixels;
};

inline std::uint32_t alphaOf(std::uint32_t pixel) {
    return pixel >> 24;
}

// From and to the form in which files and screens hold a pixel.
std::uint32_t premultiplied(std::uint32_t pixel);
std::uint32_t unpremultiplied(std::uint32_t pixel);

// Stretches the area `source` of a bitmap over `target` and returns what falls within (0, 0, width, height).
Bitmap resample(const Bitmap& bitmap, PixelRect source, PixelRect target, int width, int height);

} // namespace engine
