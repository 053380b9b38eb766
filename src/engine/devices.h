#pragma once

#include "engine/bitmap.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One thing to draw, in screen pixels.
struct DrawItem {
    // Null for a rectangle of plain colour. A bitmap never changes once it has been drawn.
    std::shared_ptr<const Bitmap> bitmap;
    PixelRect source;
    PixelRect target;
    // All that the item may touch; nothing is drawn outside it.
    PixelRect clip;
    float rotation = 0;
    Color color;
    std::uint8_t opacity = 255;

    bool operator==(const DrawItem&) const = default;
};

// Back to front, over black.
using DrawList = std::vector<DrawItem>;

// The bits that the app wants of the surface it is drawn on.
struct SurfaceFormat {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

// All that the engine needs of a display.
class Screen {
public:
    virtual ~Screen() = default;

    virtual void open(const std::string& title, const SurfaceFormat& format) = 0;
    // In pixels; known before the screen is opened.
    virtual Size size() const = 0;
    // Nothing when the bytes are not a picture.
    virtual std::optional<Bitmap> decode(std::string_view bytes) = 0;
    // Outside `changed` the result looks as that of the call before.
    virtual void draw(const DrawList& list, PixelRect changed) = 0;
};

struct Sound {
    // As the app named it, and where it was found.
    std::string path;
    std::filesystem::path file;
    bool loops = false;
    float volume = 1;
};

// All that the engine needs of a sound card.
class Speaker {
public:
    virtual ~Speaker() = default;

    // Plays on top of whatever is playing; false when the file is not a sound.
    virtual bool play(const Sound& sound) = 0;
    virtual void stopAll() = 0;
    virtual void setPaused(bool paused) = 0;
};

} // namespace engine
