/*
 * Gives SDL's raw pointers owners that release them with the matching SDL call, and converts
 * engine rectangles and SDL errors for the rest of the code.
 */
#pragma once

#include "engine/geometry.h"
#include "engine/release_with.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>

namespace desktop {

using SdlRenderer = std::unique_ptr<SDL_Renderer, engine::ReleaseWith<SDL_DestroyRenderer>>;
using SdlSurface = std::unique_ptr<SDL_Surface, engine::ReleaseWith<SDL_FreeSurface>>;
using SdlTexture = std::unique_ptr<SDL_Texture, engine::ReleaseWith<SDL_DestroyTexture>>;
using SdlWindow = std::unique_ptr<SDL_Window, engine::ReleaseWith<SDL_DestroyWindow>>;
using SdlText = std::unique_ptr<char, engine::ReleaseWith<SDL_free>>;

inline SDL_Rect toSdl(engine::PixelRect rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

// Call it right after the failure, since a later SDL call may replace the message.
[[noreturn]] inline void failWithSdlError(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

} // namespace desktop
