#include "engine/pictures.h"

#include "engine/files.h"
#include "engine/runtime.h"
#include "engine/text_layout.h"

namespace engine {
namespace {

constexpr std::size_t unusedPictureBytes = 12 << 20;

std::size_t weigh(const Picture& picture) {
    return picture.bitmap->bytes();
}

bool isOneColour(const Bitmap& bitmap) {
    return std::ranges::adjacent_find(bitmap.pixels, std::not_equal_to{}) == bitmap.pixels.end();
}

} // namespace

PictureCache::PictureCache(Screen& screen) : screen(screen), cache(unusedPictureBytes, weigh) {}

std::shared_ptr<const Picture> PictureCache::load(const std::string& path) {
    if (auto known = cache.find(path)) return known;

    auto picture = std::make_shared<Picture>();
    picture->path = path;
    const auto bytes = files().read(path);
    auto bitmap = bytes ? screen.decode(*bytes) : std::nullopt;
    if (!bitmap) {
        // Not remembered: a download may yet bring the file.
        reportMissing(path);
        return picture;
    }

    picture->size = {static_cast<float>(bitmap->width), static_cast<float>(bitmap->height)};
    if (isOneColour(*bitmap)) {
        const std::uint32_t colour = bitmap->pixels.front();
        bitmap.emplace(1, 1).pixels.front() = colour;
    }
    picture->bitmap = std::make_shared<Bitmap>(std::move(*bitmap));
    cache.insert(path, picture);
    return picture;
}

void purgeCaches() {
    pictures().dropUnused();
    typesetter().dropUnused();
}

} // namespace engine
