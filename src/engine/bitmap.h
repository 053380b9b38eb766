#pragma once

#include "engine/geometry.h"

#include <cstdint>
#include <span>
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

// Pixels of the same form in someone else's memory, such as a texture's.
struct PixelRows {
    void* first = nullptr;
    int width = 0;
    int height = 0;
    int rowBytes = 0;

    std::span<std::uint32_t> row(int y) const {
        return {reinterpret_cast<std::uint32_t*>(static_cast<char*>(first) + std::ptrdiff_t{y} * rowBytes),
                static_cast<std::size_t>(width)};
    }
};

// Stretches the area `source` of a bitmap over the area `target` of the rows, which may reach beyond them.
void resample(const Bitmap& bitmap, PixelRect source, const PixelRows& rows, PixelRect target);

} // namespace engine
