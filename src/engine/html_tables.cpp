#include "engine/html_tables.h"

#include <algorithm>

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

} // namespace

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
