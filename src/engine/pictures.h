#pragma once

#include "engine/devices.h"
#include "engine/recent_cache.h"

#include <future>

namespace engine {

// A picture whose size is known at once and whose pixels may still be on their way from another thread: a scene
// that shows many new pictures has them decoded side by side, and waits for them only when it first draws them.
class Picture {
public:
    Picture(std::string path, Size size, std::shared_ptr<const Bitmap> bitmap);
    Picture(std::string path, Size size, std::future<std::optional<Bitmap>> decoding);
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    ~Picture();

    std::string path;
    // Zero for a picture that did not load.
    Size size;

    // Null for a picture that did not load; a single pixel for one of a single colour. Waits for the decoding, and
    // reports a file that turned out to be damaged. On the main thread only.
    const std::shared_ptr<const Bitmap>& bitmap() const;
    // What the pixels take, or will.
    std::size_t bytes() const;

private:
    mutable std::future<std::optional<Bitmap>> decoding;
    mutable std::shared_ptr<const Bitmap> decoded;
};

// Loads pictures once and shares them. Of those that nothing shows, it keeps only the latest few.
class PictureCache {
public:
    explicit PictureCache(Screen& screen);

    // Never null: a missing or damaged file is reported and gives an empty picture.
    std::shared_ptr<const Picture> load(const std::string& path);
    void dropUnused() { cache.shrinkTo(0); }

private:
    Screen& screen;
    RecentCache<std::string, const Picture> cache;
};

PictureCache& pictures();

// Frees the pictures and rasterised texts that no node holds.
void purgeCaches();

} // namespace engine
