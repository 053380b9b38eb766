/*
 * Draws into a picture in memory through a software renderer, so that single pixels can be read
 * back or the whole saved as a PNG.
 */
#include "desktop/offscreen.h"

#include "desktop/renderer.h"

#include <SDL_image.h>

namespace desktop {

struct Offscreen::Surface {
    Surface(int width, int height)
        : pixels(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888)),
          renderer(SdlRenderer(SDL_CreateSoftwareRenderer(pixels.get())), {0, 0, width, height}) {}

    // Must stay declared before the renderer, which is built on these pixels and has to be
    // destroyed first.
    SdlSurface pixels;
    Renderer renderer;
};

Offscreen::Offscreen(engine::Size size)
    : screenSize(size),
      surface(std::make_unique<Surface>(static_cast<int>(size.width), static_cast<int>(size.height))) {}

Offscreen::~Offscreen() = default;

std::optional<engine::Bitmap> Offscreen::decode(std::string_view bytes) {
    return decodePicture(bytes);
}

void Offscreen::draw(const engine::DrawList& list, engine::PixelRect changed) {
    surface->renderer.draw(list, changed);
}

engine::Color Offscreen::colorAt(int x, int y) const {
    const SDL_Surface& pixels = *surface->pixels;
    engine::Color color;
    // At four bytes a pixel the rows have no padding, so the width serves as the row length. The
    // position must lie inside the picture; nothing checks it.
    SDL_GetRGB(static_cast<const Uint32*>(pixels.pixels)[y * pixels.w + x], pixels.format, &color.red, &color.green,
               &color.blue);
    return color;
}

bool Offscreen::savePng(const std::filesystem::path& file) const {
    const SdlSurface plain(SDL_ConvertSurfaceFormat(surface->pixels.get(), SDL_PIXELFORMAT_RGB24, 0));
    return plain && IMG_SavePNG(plain.get(), file.c_str()) == 0;
}

} // namespace desktop
