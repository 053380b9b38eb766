/*
 * Loads pictures by path, and leaves the decoding to a background job where the header already
 * tells the size. PictureCache::load() reads the file and either hands out a Picture that holds
 * the job's future, or decodes at once when no size is stated. The first Picture::bitmap() call
 * takes the future's result and passes it through kept(); later calls return the stored bitmap.
 * Failures are reported from load() or from that first bitmap() call.
 */
#include "engine/pictures.h"

#include "engine/background_work.h"
#include "engine/files.h"
#include "engine/picture_header.h"
#include "engine/runtime.h"
#include "engine/text_layout.h"

namespace engine {
namespace {

constexpr std::size_t unusedPictureBytes = 12 << 20;

std::size_t weigh(const Picture& picture) {
    return picture.bytes();
}

// One of a single colour becomes a single pixel, which draws as a plain fill.
std::shared_ptr<const Bitmap> kept(Bitmap bitmap) {
    // Looks for two neighbours that differ; when there are none, all pixels are equal.
    if (std::ranges::adjacent_find(bitmap.pixels, std::not_equal_to{}) == bitmap.pixels.end()) {
        const std::uint32_t colour = bitmap.pixels.front();
        bitmap = Bitmap(1, 1);
        bitmap.pixels.front() = colour;
    }
    return std::make_shared<const Bitmap>(std::move(bitmap));
}

Size sizeOf(const Bitmap& bitmap) {
    return {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
}

// Not remembered: a download may yet bring the file.
std::shared_ptr<const Picture> missingPicture(const std::string& path) {
    reportMissing(path);
    return std::make_shared<const Picture>(path, Size{}, nullptr);
}

} // namespace

Picture::Picture(std::string path, Size size, std::shared_ptr<const Bitmap> bitmap)
    : path(std::move(path)), size(size), decoded(std::move(bitmap)) {}

Picture::Picture(std::string path, Size size, std::future<std::optional<Bitmap>> decoding)
    : path(std::move(path)), size(size), decoding(std::move(decoding)) {}

Picture::~Picture() {
    // The decoding uses the screen, which may go soon after.
    if (decoding.valid()) decoding.wait();
}

const std::shared_ptr<const Bitmap>& Picture::bitmap() const {
    // Taking the result leaves the future invalid, so this block runs once and a damaged file is
    // reported once.
    if (decoding.valid()) {
        if (std::optional<Bitmap> pixels = decoding.get()) {
            decoded = kept(std::move(*pixels));
        } else {
            reportMissing(path);
        }
    }
    return decoded;
}

std::size_t Picture::bytes() const {
    if (decoded) return decoded->bytes();
    // Until the pixels are taken they count as four bytes each: 100 by 50 weighs 20000. The figure
    // may drop afterwards, when a single colour is reduced to one pixel.
    return decoding.valid() ? static_cast<std::size_t>(size.width * size.height) * sizeof(std::uint32_t) : 0;
}

PictureCache::PictureCache(Screen& screen) : screen(screen), cache(unusedPictureBytes, weigh) {}

std::shared_ptr<const Picture> PictureCache::load(const std::string& path) {
    if (auto known = cache.find(path)) return known;

    std::optional<std::string> bytes = files().read(path);
    if (!bytes) return missingPicture(path);

    std::shared_ptr<const Picture> picture;
    if (const std::optional<Size> stated = statedPictureSize(*bytes)) {
        // A packaged task can only be moved; sharing it lets the job that runs it be copied.
        auto decoding = std::make_shared<std::packaged_task<std::optional<Bitmap>()>>(
            [&screen = screen, bytes = std::move(*bytes)] { return screen.decode(bytes); });
        picture = std::make_shared<const Picture>(path, *stated, decoding->get_future());
        runInBackground([decoding] { (*decoding)(); });
    } else if (std::optional<Bitmap> pixels = screen.decode(*bytes)) {
        // Measured before kept(), which may reduce the bitmap to one pixel while the picture must
        // keep its full size.
        const Size size = sizeOf(*pixels);
        picture = std::make_shared<const Picture>(path, size, kept(std::move(*pixels)));
    } else {
        return missingPicture(path);
    }
    cache.insert(path, picture);
    return picture;
}

void purgeCaches() {
    pictures().dropUnused();
    typesetter().dropUnused();
}

} // namespace engine
