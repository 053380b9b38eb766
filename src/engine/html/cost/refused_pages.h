#pragma once

#include <chrono>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// The pages refused lately and why, so that a page that is loaded again and again, as a failed one is, costs a
// digest of its bytes each time rather than the work that showed it to be beyond bounds. A server may answer each
// load with bytes of its own, such as the time in a comment, so a refusal is also remembered for a while by the
// page's address and view, for pages of about the same length. Safe on any thread.
class RefusedPages {
public:
    // A page's bytes and the view that it was laid out for.
    using Key = std::string;
    static Key keyOf(std::string_view html, int viewWidth, int viewHeight);

    // Where a page was loaded from, and the view that it was laid out for.
    struct Place {
        std::string_view address;
        int viewWidth = 0;
        int viewHeight = 0;
    };

    // "" for a page that was not refused lately.
    std::string whyNot(const Key& page) const;
    // "" for a page of that length from a place that no page of about that length was refused from lately. A place
    // without an address has no memory.
    std::string whyNot(const Place& place, std::size_t length) const;

    void remember(Key page, std::string whyNot);
    void remember(const Place& place, std::size_t length, std::string whyNot);

private:
    using Clock = std::chrono::steady_clock;
    struct AtPlace {
        std::string place;
        std::size_t length;
        Clock::time_point refused;
        std::string whyNot;
    };

    // A few, for the pages that one web view may load over and over.
    static constexpr std::size_t mostRemembered = 8;
    // A view loads a failed page again every second, so that a page that is mended at its place is shown after a
    // minute, while one that is still refused is laid out once a minute at most.
    static constexpr auto placeRemembered = std::chrono::minutes(1);

    static std::string placeKey(const Place& place);
    static bool aboutAsLong(std::size_t length, std::size_t refusedLength);

    mutable std::mutex mutex;
    std::deque<std::pair<Key, std::string>> refused;
    std::deque<AtPlace> refusedAt;
};

RefusedPages& refusedPages();

} // namespace engine
