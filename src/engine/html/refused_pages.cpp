/*
 * Remembers refused pages in one short deque guarded by a mutex, searched by whyNot and filled by
 * remember under keys from keyOf.
 */
#include "engine/html/refused_pages.h"

#include <sha2.h>

#include <algorithm>
#include <cstdint>

namespace engine {

RefusedPages::Key RefusedPages::keyOf(std::string_view html, int viewWidth, int viewHeight) {
    // Room for 64 hex digits and the terminating null.
    char digest[SHA256_DIGEST_STRING_LENGTH];
    SHA256Data(reinterpret_cast<const std::uint8_t*>(html.data()), html.size(), digest);
    return std::string(digest) + " " + std::to_string(viewWidth) + "x" + std::to_string(viewHeight);
}

std::string RefusedPages::whyNot(const Key& page) const {
    const std::lock_guard lock(mutex);
    const auto found = std::ranges::find(refused, page, &std::pair<Key, std::string>::first);
    return found == refused.end() ? "" : found->second;
}

void RefusedPages::remember(Key page, std::string whyNot) {
    const std::lock_guard lock(mutex);
    // Dropping an older entry first keeps each key single and makes this page the newest.
    std::erase_if(refused, [&](const auto& known) { return known.first == page; });
    refused.emplace_back(std::move(page), std::move(whyNot));
    // A ninth page pushes out the one remembered longest ago.
    if (refused.size() > mostRemembered) refused.pop_front();
}

RefusedPages& refusedPages() {
    // Never destroyed, so that a layout still running as the process ends finds it.
    static auto* const pages = new RefusedPages;
    return *pages;
}

} // namespace engine
