/*
 * Walks the element tree before costly table work and answers with a reason once an estimate
 * passes its limit. Both walks keep their own stack, so a deep tree does not use up the call
 * stack.
 */
#include "engine/html/boxes/tables/bounds.h"

#include "engine/html/boxes/tables/tables.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Real pages stay far below these.
constexpr long long mostTableCells = 200'000;
// A move takes about a nanosecond: this many take a fraction of a second.
constexpr double mostCompletingMoves = 200'000'000;

} // namespace

std::string whyNotCompleted(const litehtml::element& root) {
    double moves = 0;
    std::vector<const litehtml::element*> toVisit{&root};
    // Stops as soon as the sum is over the limit, since more boxes could not change the answer.
    while (!toVisit.empty() && moves <= mostCompletingMoves) {
        const litehtml::element& box = *toVisit.back();
        toVisit.pop_back();
        moves += movesToComplete(box);
        for (std::size_t index = 0; index < box.get_children_count(); ++index)
            toVisit.push_back(box.get_child(static_cast<int>(index)).get());
    }
    return moves > mostCompletingMoves ? "its tables lack too many of their boxes" : "";
}

std::string whyNotLaidOut(const litehtml::element& root) {
    long long cells = 0;
    // Each element carries the number of tables around it, so siblings do not count towards each
    // other's depth.
    std::vector<std::pair<const litehtml::element*, int>> toVisit{{&root, 0}};
    while (!toVisit.empty()) {
        const auto [element, tablesAround] = toVisit.back();
        toVisit.pop_back();
        const int tables = tablesAround + (isTable(*element) ? 1 : 0);
        // The table itself is counted, so four deep passes and a fifth is refused.
        if (tables > mostNestedTables) return "it nests too many tables";
        // The cells add up over all the tables of the page, not for each table apart.
        if (isTable(*element) && (cells += cellsOf(*element)) > mostTableCells) return "its tables have too many cells";
        for (std::size_t index = 0; index < element->get_children_count(); ++index)
            toVisit.emplace_back(element->get_child(static_cast<int>(index)).get(), tables);
    }
    return "";
}

} // namespace engine
