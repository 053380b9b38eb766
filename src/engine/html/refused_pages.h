#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// The pages refused lately and why, so that a page that is loaded again and again, as a failed one is, costs a
// digest of its bytes each time rather than the work that showed it to be beyond bounds. Safe on any thread.
class RefusedPages {
public:
    // A page's bytes and the view that it was laid out for.
    using Key = std::string;
    static Key keyOf(std::string_view html, int viewWidth, int viewHeight);

    // "" for a page that was not refused lately.
    std::string whyNot(const Key& page) const;
    void remember(Key page, std::string whyNot);

private:
    // A few, for the pages that one web view may load over and over.
    static constexpr std::size_t mostRemembered = 8;

    mutable std::mutex mutex;
    std::deque<std::pair<Key, std::string>> refused;
};

RefusedPages& refusedPages();

} // namespace engine
