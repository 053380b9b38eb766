#include "engine/html/tables.h"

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

// What the library looks at of a child of a box in a table.
struct Box {
    litehtml::style_display display;
    // Such as a space, which the library lets stand where it is when it starts a run of children to move.
    bool passedOver;
};

// The kind of child that a box of that display holds, or display_none for a box that is no part of a table.
litehtml::style_display heldBy(litehtml::style_display box) {
    if (box == litehtml::display_table || box == litehtml::display_inline_table)
        return litehtml::display_table_row_group;
    if (isRowGroup(box)) return litehtml::display_table_row;
    if (box == litehtml::display_table_row) return litehtml::display_table_cell;
    return litehtml::display_none;
}

// The library takes each run of children that are not of the kind that a box holds out of it one at a time, and
// each time moves all the children after; it then makes a box of that kind to hold them, which it completes the
// same way.
double movesToHold(litehtml::style_display box, const std::vector<Box>& children) {
    const litehtml::style_display holds = heldBy(box);
    if (holds == litehtml::display_none) return 0;
    double moves = 0;
    std::vector<Box> run;
    std::size_t runStart = 0;
    const auto moveRun = [&] {
        moves +=
            static_cast<double>(run.size()) * static_cast<double>(children.size() - runStart) + movesToHold(holds, run);
        run.clear();
    };
    for (std::size_t index = 0; index < children.size(); ++index) {
        const Box& child = children[index];
        if (child.display == holds) {
            if (!run.empty()) moveRun();
            continue;
        }
        const bool kept =
            holds == litehtml::display_table_row_group && child.display == litehtml::display_table_caption;
        if (kept || (child.passedOver && run.empty())) continue;
        if (run.empty()) runStart = index;
        run.push_back(child);
    }
    if (!run.empty()) moveRun();
    return moves;
}

// Whether a child of that display lacks the box that its table would put around it in a parent of the other.
bool lacksParent(litehtml::style_display child, litehtml::style_display parent) {
    if (isRowGroup(child)) return parent != litehtml::display_table && parent != litehtml::display_inline_table;
    if (child == litehtml::display_table_row) return parent != litehtml::display_table_row_group;
    return child == litehtml::display_table_cell && parent != litehtml::display_table_row;
}

} // namespace

long long cellsOf(const litehtml::element& table) {
    long long rows = 0, columns = 0;
    // The last row of each cell that reaches down, the earliest first.
    std::priority_queue<long long, std::vector<long long>, std::greater<>> reachesDownTo;
    forEachRow(table, [&](const litehtml::element& row) {
        while (!reachesDownTo.empty() && reachesDownTo.top() < rows)
            reachesDownTo.pop();
        auto spanned = static_cast<long long>(reachesDownTo.size());
        for (std::size_t index = 0; index < row.get_children_count(); ++index) {
            const litehtml::element::ptr cell = row.get_child(static_cast<int>(index));
            if (cell->get_display() != litehtml::display_table_cell) continue;
            spanned += columnsSpanned(cell->get_attr("colspan", "1"));
            const int down = rowsSpanned(cell->get_attr("rowspan", "1"), *cell);
            if (down > 1) reachesDownTo.push(rows + down - 1);
        }
        columns = std::max(columns, spanned);
        ++rows;
    });
    return rows * columns;
}

double movesToComplete(const litehtml::element& box) {
    std::vector<Box> children;
    double moves = 0;
    bool inRun = false;
    for (std::size_t index = 0; index < box.get_children_count(); ++index) {
        const litehtml::element::ptr child = box.get_child(static_cast<int>(index));
        children.push_back({child->get_display(), child->is_table_skip()});
        // Each run of children that lack a parent is put in one, and that one in the boxes around it, twice at
        // most, each time after a search through the children.
        const bool lacks = lacksParent(child->get_display(), box.get_display());
        if (lacks && !inRun) moves += 3 * static_cast<double>(box.get_children_count());
        inRun = lacks || (inRun && child->is_table_skip());
    }
    return moves + movesToHold(box.get_display(), children);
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
