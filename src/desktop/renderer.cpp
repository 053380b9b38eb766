/*
 * Decodes picture bytes into premultiplied ARGB bitmaps, and paints draw lists through an SDL
 * renderer. draw() drops the textures that the new list does not use, looks for the topmost item
 * that covers the whole area, and paints from that item upwards. drawItem() gets its texture from
 * textureOf(), which scales the bitmap on first use and caches it under keyOf(). The texture's
 * size and the target of the copy both come from texturedArea(), so the copy itself never scales.
 */
#include "desktop/renderer.h"

#include <SDL_image.h>

#include <algorithm>

namespace desktop {

using engine::Bitmap;
using engine::DrawItem;
using engine::PixelRect;

namespace {

// The most that Cairo can scale.
constexpr int longestSide = 32767;
constexpr int veilBandHeight = 16;

bool isOpaque(const Bitmap& bitmap) {
    return std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return engine::alphaOf(pixel) == 255; });
}

} // namespace

std::optional<Bitmap> decodePicture(std::string_view bytes) {
    // Once, before pictures are decoded side by side: the decoders' first use sets them up.
    static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    (void)decoders;
    // The last argument hands the stream to SDL_image, which closes it on failure too. The bytes
    // are only read, and only during this call.
    SdlSurface picture(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), true));
    if (!picture || picture->w <= 0 || picture->h <= 0 || std::max(picture->w, picture->h) > longestSide) return {};
    // SDL_ConvertPixels() below is told a format but no palette or colour key, so both are
    // resolved into plain ARGB first. Transparency then sits in the alpha channel, where the Amask
    // test finds it.
    if (picture->format->palette || SDL_HasColorKey(picture.get())) {
        picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!picture) return {};
    }

    Bitmap bitmap(picture->w, picture->h);
    if (SDL_ConvertPixels(picture->w, picture->h, picture->format->format, picture->pixels, picture->pitch,
                          SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.rowBytes()) != 0) {
        return {};
    }
    if (picture->format->Amask) std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), engine::premultiplied);
    return bitmap;
}

Renderer::Renderer(SdlRenderer sdlRenderer, PixelRect screen) : renderer(std::move(sdlRenderer)), screen(screen) {
    // Past this point `renderer` is never null, so the other methods use it unchecked.
    if (!renderer) failWithSdlError("cannot draw");
}

// All of an item, so that it can move without being scaled again; of one larger than the screen, what is on screen.
PixelRect Renderer::texturedArea(const DrawItem& item) const {
    const bool large = item.target.width > screen.width || item.target.height > screen.height;
    return large ? intersection(item.target, screen) : item.target;
}

Renderer::TextureKey Renderer::keyOf(const DrawItem& item) const {
    const PixelRect area = texturedArea(item);
    // An item that fits the screen is placed at 0,0, so its key stays the same while it moves. One
    // 3000 wide at x = -500 on a screen 1334 wide gets a texture 1334 wide with the source placed
    // at -500; moving it changes the key, and it is scaled again.
    const PixelRect placed{item.target.x - area.x, item.target.y - area.y, item.target.width, item.target.height};
    return {item.bitmap, item.source, placed, area.width, area.height};
}

SdlTexture Renderer::makeTexture(int width, int height, Uint32 format,
                                 const std::function<void(const engine::PixelRows&)>& paint) const {
    // Streaming, so that it is painted in place, and never run-length encoded anew at a change of opacity.
    SdlTexture texture(SDL_CreateTexture(renderer.get(), format, SDL_TEXTUREACCESS_STREAMING, width, height));
    engine::PixelRows rows{.width = width, .height = height};
    // Locking also fails for a texture that could not be created, so either failure returns null
    // without calling `paint`.
    if (SDL_LockTexture(texture.get(), nullptr, &rows.first, &rows.rowBytes) != 0) return nullptr;
    paint(rows);
    SDL_UnlockTexture(texture.get());
    return texture;
}

const Renderer::Texture& Renderer::textureOf(const DrawItem& item) {
    const TextureKey key = keyOf(item);
    Texture& texture = textures[key];
    // An entry of zero width keeps `opaque` false, so hides() passes over it. One whose texture
    // could not be made has no pixels either, and is tried again at the next call.
    if (texture.pixels || key.width == 0) return texture;

    // Looks at the whole bitmap, not just the source part: a solid cut-out still blends if another
    // part of the bitmap is see-through.
    texture.opaque = isOpaque(*key.bitmap);
    const Uint32 format = texture.opaque && item.rotation == 0 ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888;
    texture.pixels = makeTexture(key.width, key.height, format, [&](const engine::PixelRows& rows) {
        resample(*key.bitmap, key.source, rows, key.placed);
        // Scaling works on premultiplied pixels, but SDL's blend mode multiplies by alpha itself,
        // so the colours are divided back here. Otherwise see-through edges would come out too
        // dark.
        for (int y = 0; !texture.opaque && y < rows.height; ++y)
            std::ranges::transform(rows.row(y), rows.row(y).begin(), engine::unpremultiplied);
    });
    return texture;
}

void Renderer::keepOnlyTexturesOf(const engine::DrawList& list) {
    std::map<TextureKey, Texture> kept;
    for (const DrawItem& item : list) {
        // Moves the entry over without touching its texture. A key that is new, or that an earlier
        // item has already taken, extracts an empty node, whose insertion does nothing.
        if (item.bitmap) kept.insert(textures.extract(keyOf(item)));
    }
    textures = std::move(kept);
}

bool Renderer::hides(const DrawItem& item, PixelRect area) {
    // The cheap tests come first, because textureOf() may have to scale a bitmap.
    return item.opacity == 255 && item.rotation == 0 && intersection(item.clip, area) == area &&
           (!item.bitmap || textureOf(item).opaque);
}

void Renderer::draw(const engine::DrawList& list, PixelRect area) {
    keepOnlyTexturesOf(list);
    // base() points one past the item found. With five items and the topmost hiding one at index
    // 2, it gives 3, the step back gives 2, and items 2 to 4 are drawn. With none found it equals
    // begin(), and black has to cover the old picture first.
    auto first =
        std::find_if(list.rbegin(), list.rend(), [&](const DrawItem& item) { return hides(item, area); }).base();
    if (first == list.begin())
        drawItem({.bitmap = nullptr, .source = {}, .target = area, .clip = area, .color = engine::black}, area);
    else
        --first;
    std::for_each(first, list.end(), [&](const DrawItem& item) { drawItem(item, area); });
    // A window drawn in software copies its surface out next without calling present(), so queued
    // commands must have run by then.
    SDL_RenderFlush(renderer.get());
}

void Renderer::fill(const SDL_Rect& area, engine::Color color, std::uint8_t opacity) {
    if (opacity == 255) {
        SDL_SetRenderDrawColor(renderer.get(), color.red, color.green, color.blue, opacity);
        SDL_RenderFillRect(renderer.get(), &area);
        return;
    }
    // The software renderer blends a texture several times as quickly as a colour, which tells in every fade.
    const std::uint32_t pixel = std::uint32_t{opacity} << 24 | color.red << 16 | color.green << 8 | color.blue;
    const SdlTexture texture = makeTexture(area.w, veilBandHeight, SDL_PIXELFORMAT_ARGB8888, [&](const auto& rows) {
        for (int y = 0; y < rows.height; ++y)
            std::ranges::fill(rows.row(y), pixel);
    });
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // The last band may reach below the area, where the clip set by drawItem() cuts it: a height
    // of 40 takes bands at 0, 16 and 32, the last losing 8 rows.
    for (SDL_Rect row{area.x, area.y, area.w, veilBandHeight}; row.y < area.y + area.h; row.y += row.h)
        SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &row);
}

void Renderer::drawItem(const DrawItem& item, PixelRect area) {
    const SDL_Rect clip = toSdl(intersection(item.clip, area));
    if (SDL_RectEmpty(&clip)) return;
    SDL_RenderSetClipRect(renderer.get(), &clip);
    if (!item.bitmap) return fill(clip, item.color, item.opacity);

    const Texture& texture = textureOf(item);
    SDL_Texture* pixels = texture.pixels.get();
    const bool turned = item.rotation != 0, blends = !texture.opaque || item.opacity < 255 || turned;
    // Items with equal keys share one texture, so blending, scaling, tint and opacity are set anew
    // before each copy.
    SDL_SetTextureBlendMode(pixels, blends ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    // Unturned, texture and target match pixel for pixel, so nearest is exact. Turned pixels fall
    // between those of the screen and need smoothing.
    SDL_SetTextureScaleMode(pixels, turned ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_SetTextureColorMod(pixels, item.color.red, item.color.green, item.color.blue);
    SDL_SetTextureAlphaMod(pixels, item.opacity);
    const SDL_Rect target = toSdl(texturedArea(item));
    SDL_RenderCopyEx(renderer.get(), pixels, nullptr, &target, item.rotation, nullptr, SDL_FLIP_NONE);
}

} // namespace desktop
