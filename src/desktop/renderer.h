#pragma once

#include "desktop/sdl.h"
#include "engine/devices.h"

#include <functional>
#include <map>

namespace desktop {

// Nothing when the bytes are not a picture. Safe to call from any thread.
std::optional<engine::Bitmap> decodePicture(std::string_view bytes);

// Draws lists with an SDL renderer. Each bitmap is scaled once to the size at which it is shown, so that drawing is
// plain copying, which is smooth and quick without a GPU too.
class Renderer {
public:
    Renderer(SdlRenderer sdlRenderer, engine::PixelRect screen);

    void draw(const engine::DrawList& list, engine::PixelRect area);
    void present() { SDL_RenderPresent(renderer.get()); }

private:
    struct TextureKey {
        std::shared_ptr<const engine::Bitmap> bitmap;
        engine::PixelRect source;
        // Where the scaled source lies from the texture's corner, and where the texture ends.
        engine::PixelRect placed;
        int width;
        int height;

        auto operator<=>(const TextureKey&) const = default;
    };
    struct Texture {
        SdlTexture pixels;
        bool opaque = false;
    };

    engine::PixelRect texturedArea(const engine::DrawItem& item) const;
    TextureKey keyOf(const engine::DrawItem& item) const;
    SdlTexture makeTexture(int width, int height, Uint32 format,
                           const std::function<void(const engine::PixelRows&)>& paint) const;
    const Texture& textureOf(const engine::DrawItem& item);
    void keepOnlyTexturesOf(const engine::DrawList& list);
    bool hides(const engine::DrawItem& item, engine::PixelRect area);
    void fill(const SDL_Rect& area, engine::Color color, std::uint8_t opacity);
    void drawItem(const engine::DrawItem& item, engine::PixelRect area);

    SdlRenderer renderer;
    engine::PixelRect screen;
    std::map<TextureKey, Texture> textures;
};

} // namespace desktop
