#pragma once

#include "engine/devices.h"
#include "engine/recent_cache.h"

namespace engine {

struct Picture {
    std::string path;
    // Zero for a picture that did not load.
    Size size;
    // Null for a picture that did not load; a single pixel for one of a single colour.
    std::shared_ptr<const Bitmap> bitmap;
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
