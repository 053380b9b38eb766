#include "engine/html/cost/refused_pages.h"

#include <sha2.h>

#include <algorithm>
#include <cstdint>

namespace engine {

RefusedPages::Key RefusedPages::keyOf(std::string_view html, int viewWidth, int viewHeight) {
    char digest[SHA256_DIGEST_STRING_LENGTH];
    SHA256Data(reinterpret_cast<const std::uint8_t*>(html.data()), html.size(), digest);
    return std::string(digest) + " " + std::to_string(viewWidth) + "x" + std::to_string(viewHeight);
}

std::string RefusedPages::placeKey(const Place& place) {
    return std::to_string(place.viewWidth) + "x" + std::to_string(place.viewHeight) + " " + std::string(place.address);
}

// A stamp of the time or of the visitor changes some bytes of a page; another page at that place, or the same one
// mended, mostly differs in length by more than a few percent.
bool RefusedPages::aboutAsLong(std::size_t length, std::size_t refusedLength) {
    const std::size_t longer = std::max(length, refusedLength), shorter = std::min(length, refusedLength);
    return longer - shorter <= refusedLength / 32;
}

std::string RefusedPages::whyNot(const Key& page) const {
    const std::lock_guard lock(mutex);
    const auto found = std::ranges::find(refused, page, &std::pair<Key, std::string>::first);
    return found == refused.end() ? "" : found->second;
}

std::string RefusedPages::whyNot(const Place& place, std::size_t length) const {
    if (place.address.empty()) return "";
    const std::string key = placeKey(place);
    const auto now = Clock::now();
    const std::lock_guard lock(mutex);
    const auto found = std::ranges::find_if(refusedAt, [&](const AtPlace& known) {
        return known.place == key && now - known.refused < placeRemembered && aboutAsLong(length, known.length);
    });
    return found == refusedAt.end() ? "" : found->whyNot;
}

void RefusedPages::remember(Key page, std::string whyNot) {
    const std::lock_guard lock(mutex);
    std::erase_if(refused, [&](const auto& known) { return known.first == page; });
    refused.emplace_back(std::move(page), std::move(whyNot));
    if (refused.size() > mostRemembered) refused.pop_front();
}

void RefusedPages::remember(const Place& place, std::size_t length, std::string whyNot) {
    if (place.address.empty()) return;
    std::string key = placeKey(place);
    const auto now = Clock::now();
    const std::lock_guard lock(mutex);
    std::erase_if(refusedAt, [&](const AtPlace& known) { return known.place == key; });
    refusedAt.push_back({std::move(key), length, now, std::move(whyNot)});
    if (refusedAt.size() > mostRemembered) refusedAt.pop_front();
}

RefusedPages& refusedPages() {
    // Never destroyed, so that a layout still running as the process ends finds it.
    static auto* const pages = new RefusedPages;
    return *pages;
}

} // namespace engine
