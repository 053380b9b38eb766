#include "engine/html/boxes/tables/tables.h"

#include <algorithm>
#include <queue>
#include <vector>

namespace engine {
namespace {

constexpr long mostColumnsSpanned = 1000;
constexpr long mostRowsSpanned = 65534;

// Past every bound above, where a long number stops growing.
constexpr long beyondAnySpan = 1'000'000'000;

// The number that the text begins with, after any spaces, if it is one of no sign or a plus; -1 when it is not.
long nonNegativeNumber(const char* text) {
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\f' || *text == '\r')
        ++text;
    if (*text == '+') ++text;
    long number = -1;
    for (; *text >= '0' && *text <= '9'; ++text)
        number = std::min(std::max(number, 0L) * 10 + (*text - '0'), beyondAnySpan);
    return number;
}

// The rows after the cell's own in its row group, or in its table where it has none.
long rowsAfter(const litehtml::element& cell) {
    const litehtml::element::ptr row = cell.parent();
    const litehtml::element::ptr group = row ? row->parent() : nullptr;
    if (!group) return 0;
    long after = 0;
    bool seenRow = false;
    for (std::size_t at = 0; at < group->get_children_count(); ++at) {
        const litehtml::element::ptr sibling = group->get_child(static_cast<int>(at));
        if (seenRow && sibling->get_display() == litehtml::display_table_row) ++after;
        seenRow = seenRow || sibling == row;
    }
    return after;
}

// The rows of a table, or of one of its groups, in order.
template <class Visit>
void forEachRow(const litehtml::element& box, const Visit& visit) {
    std::vector<std::pair<const litehtml::element*, std::size_t>> path{{&box, 0}};
    while (!path.empty()) {
        auto& [group, next] = path.back();
        if (next == group->get_children_count()) {
            path.pop_back();
            continue;
        }
        const litehtml::element::ptr child = group->get_child(static_cast<int>(next++));
        if (child->get_display() == litehtml::display_table_row) visit(*child);
        if (isRowGroup(child->get_display())) path.emplace_back(child.get(), 0);
    }
}

// Whether a child of that display lacks the box that its table would put around it in a parent of the other.
bool lacksParent(litehtml::style_display child, litehtml::style_display parent) {
    if (isRowGroup(child)) return parent != litehtml::display_table && parent != litehtml::display_inline_table;
    if (child == litehtml::display_table_row) return parent != litehtml::display_table_row_group;
    return child == litehtml::display_table_cell && parent != litehtml::display_table_row;
}

} // namespace

namespace {

// Walks the rows of the table as the library places their cells in its grid: each row with the cells that it holds,
// and how many columns of it are taken by cells of the rows above.
template <class Visit>
void forEachRowPlaced(const litehtml::element& table, const Visit& visit) {
    long long rows = 0;
    // The last row of each cell that reaches down, the earliest first.
    std::priority_queue<long long, std::vector<long long>, std::greater<>> reachesDownTo;
    std::vector<const litehtml::element*> cells;
    forEachRow(table, [&](const litehtml::element& row) {
        while (!reachesDownTo.empty() && reachesDownTo.top() < rows)
            reachesDownTo.pop();
        const auto spannedFromAbove = static_cast<long long>(reachesDownTo.size());
        cells.clear();
        long long columns = spannedFromAbove;
        for (std::size_t index = 0; index < row.get_children_count(); ++index) {
            const litehtml::element::ptr cell = row.get_child(static_cast<int>(index));
            if (cell->get_display() != litehtml::display_table_cell) continue;
            cells.push_back(cell.get());
            columns += columnsSpanned(cell->get_attr("colspan", "1"));
            const int down = rowsSpanned(cell->get_attr("rowspan", "1"), *cell);
            if (down > 1) reachesDownTo.push(rows + down - 1);
        }
        visit(rows, cells, spannedFromAbove, columns);
        ++rows;
    });
}

} // namespace

long long cellsOf(const litehtml::element& table) {
    long long rows = 0, columns = 0;
    forEachRowPlaced(table, [&](long long row, const auto&, long long, long long rowColumns) {
        rows = row + 1;
        columns = std::max(columns, rowColumns);
    });
    return rows * columns;
}

void forEachCellPlaced(const litehtml::element& table,
                       const std::function<void(const litehtml::element& cell, double work)>& visit) {
    // Looking at a row above takes some nanoseconds, a hundredth of a step.
    constexpr double stepsPerRowLookedAt = 0.01;
    forEachRowPlaced(table, [&](long long row, const std::vector<const litehtml::element*>& cells,
                                long long spannedFromAbove, long long /*columns*/) {
        if (cells.empty()) return;
        const double lookups = static_cast<double>(spannedFromAbove) + static_cast<double>(cells.size());
        const double work =
            stepsPerRowLookedAt * static_cast<double>(row) * lookups / static_cast<double>(cells.size());
        for (const litehtml::element* cell : cells)
            visit(*cell, work);
    });
}

void giveCellsPlacingWork(const litehtml::element& table) {
    forEachCellPlaced(table, [](const litehtml::element& cell, double work) {
        if (const auto* depth = dynamic_cast<const TableDepth*>(&cell)) depth->placingInGrid = work;
    });
}

double movesToComplete(const litehtml::element& box) {
    double moves = 0;
    bool inRun = false;
    for (std::size_t index = 0; index < box.get_children_count(); ++index) {
        const litehtml::element::ptr child = box.get_child(static_cast<int>(index));
        // Each run of children that lack a parent is put in one, and that one in the boxes around it, twice at
        // most, each time after a search through the children.
        const bool lacks = lacksParent(child->get_display(), box.get_display());
        if (lacks && !inRun) moves += 3 * static_cast<double>(box.get_children_count());
        inRun = lacks || (inRun && child->is_table_skip());
    }
    return moves;
}

int columnsSpanned(const char* colspan) {
    return static_cast<int>(std::clamp(nonNegativeNumber(colspan), 1L, mostColumnsSpanned));
}

int rowsSpanned(const char* rowspan, const litehtml::element& cell) {
    const long rows = nonNegativeNumber(rowspan);
    return static_cast<int>(std::clamp(rows == 0 ? 1 + rowsAfter(cell) : rows, 1L, mostRowsSpanned));
}

bool isTable(const litehtml::element& element) {
    const litehtml::style_display display = element.get_display();
    return display == litehtml::display_table || display == litehtml::display_inline_table;
}

bool isRowGroup(litehtml::style_display display) {
    return display == litehtml::display_table_row_group || display == litehtml::display_table_header_group ||
           display == litehtml::display_table_footer_group;
}

} // namespace engine
