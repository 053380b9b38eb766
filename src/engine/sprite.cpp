/*
 * Draws a picture as a node, either whole or cut into nine parts. setPicture() takes the picture
 * from the shared cache and gives the node its size, without needing the pixels. The draw methods
 * ask for the bitmap, which may wait for its decoding, and draw nothing when there is none.
 */
#include "engine/sprite.h"

#include "engine/canvas.h"
#include "engine/pictures.h"

#include <array>

namespace engine {
namespace {

// Where a nine-slice is cut along one axis: in the bitmap, and in the node.
struct Cuts {
    Cuts(int pixels, float length) {
        const int corner = pixels / 3;
        // With 30 pixels the corners are 10: a length of 100 keeps them and leaves 80 for the
        // middle, while a length of 12 shrinks them to 6 and leaves no middle.
        const float drawnCorner = std::min(static_cast<float>(corner), length / 2);
        source = {0, corner, pixels - corner, pixels};
        target = {0, drawnCorner, length - drawnCorner, length};
    }

    std::array<int, 4> source{};
    std::array<float, 4> target{};
};

} // namespace

Sprite::Sprite(const std::string& path) {
    anchor = {0.5f, 0.5f};
    setPicture(path);
}

void Sprite::setPicture(const std::string& path) {
    picture = pictures().load(path);
    setSize(picture->size);
}

const std::string& Sprite::picturePath() const {
    return picture->path;
}

void Sprite::draw(Canvas& canvas) const {
    if (const auto& bitmap = picture->bitmap()) canvas.drawBitmap(bitmap, contentBox());
}

void NineSlice::draw(Canvas& canvas) const {
    const auto& bitmap = picture->bitmap();
    if (!bitmap) return;
    const Cuts across(bitmap->width, size().width), down(bitmap->height, size().height);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const PixelRect source{across.source[column], down.source[row],
                                   across.source[column + 1] - across.source[column],
                                   down.source[row + 1] - down.source[row]};
            // Rows count down from the bitmap's top but the node's y runs upwards, so row 0 ends
            // at the full height.
            canvas.drawBitmap(bitmap, source,
                              Rect::between({across.target[column], size().height - down.target[row + 1]},
                                            {across.target[column + 1], size().height - down.target[row]}));
        }
    }
}

} // namespace engine
