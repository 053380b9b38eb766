/*
 * Keeps shared values in a map and stamps them from a counter at each insert and successful find,
 * so a higher stamp means more recent use. shrinkTo() gathers the values that only the map still
 * holds, ranks them by stamp and erases those beyond the limit. Values held elsewhere neither
 * count towards it nor go.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace engine {

// Shares values by key. A value that someone holds stays; the others are dropped, least recently asked for first,
// once they weigh more than the budget.
template <class Key, class Value>
class RecentCache {
public:
    using Weigh = std::size_t (*)(const Value&);

    RecentCache(std::size_t budget, Weigh weigh) : budget(budget), weigh(weigh) {}

    std::shared_ptr<Value> find(const Key& key) {
        const auto found = entries.find(key);
        if (found == entries.end()) return nullptr;
        found->second.lastUse = ++clock;
        return found->second.value;
    }

    void insert(const Key& key, std::shared_ptr<Value> value) {
        // Trimming comes first, so the new value is not a candidate for removal until a later
        // call.
        shrinkTo(budget);
        entries[key] = {std::move(value), ++clock};
    }

    void shrinkTo(std::size_t weight) {
        std::vector<typename Entries::iterator> unheld;
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            if (entry->second.value.use_count() == 1) unheld.push_back(entry);
        }
        std::ranges::sort(unheld, std::greater{}, [](auto entry) { return entry->second.lastUse; });
        std::size_t total = 0;
        for (const auto entry : unheld) {
            // Erased entries still count: with a limit of 10 and weights of 6, 5 and 3, newest
            // first, the totals are 6, 11 and 14, and the last two go. Adding the Entry's own size
            // lets shrinkTo(0) drop even values that weigh nothing.
            total += sizeof(Entry) + weigh(*entry->second.value);
            if (total > weight) entries.erase(entry);
        }
    }

private:
    struct Entry {
        std::shared_ptr<Value> value;
        std::uint64_t lastUse = 0;
    };
    using Entries = std::map<Key, Entry>;

    std::size_t budget;
    Weigh weigh;
    Entries entries;
    std::uint64_t clock = 0;
};

} // namespace engine
