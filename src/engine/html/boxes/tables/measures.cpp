#include "engine/html/boxes/tables/measures.h"

#include <algorithm>
#include <cstddef>

namespace engine {
namespace {

// The least width, and the few that the tables around a cell are laid out in.
constexpr std::size_t mostMeasuresKept = 16;

// A width that no cell is laid out in: every length of a page is kept far within it, so that no column's width can
// come to it.
constexpr int widthNotLaidOut = -(1 << 28);

// Counts the layouts of the cells of any table on the thread, so that a cell knows when its own table begins one.
thread_local unsigned tableLayouts = 0;

// Whether the library lays the cell out as one of a column whose width the page sets: it measures such a cell once,
// in that width, and takes the boxes that it leaves.
bool hasSetWidth(const litehtml::table_column& column) {
    return !column.css_width.is_predefined() && column.css_width.units() != litehtml::css_units_percentage;
}

// The width that a cell is measured in. Tables nested inside cells that are measured in the least width are measured
// in less, down to widths below zero, and every width of a pixel or less measures the least width that the cell
// needs.
int measuredWidth(int maxWidth) {
    return std::max(maxWidth, 1);
}

} // namespace

struct MeasuredCell::Kept {
    struct Measure {
        int maxWidth = 0;
        int width = 0;
    };

    struct Layout {
        bool standing = false;
        int x = 0, y = 0, maxWidth = 0;
        bool secondPass = false;
        int width = 0;
        litehtml::position box{};
        // How far its table has moved its boxes down since.
        int boxesMoved = 0;
    };

    // Each time that its table lays its cells out, the cell is laid out first to be measured.
    unsigned tableLayout = 0;
    unsigned layoutsInTableLayout = 0;
    bool answersMeasures = false;
    std::vector<Measure> measures;
    Layout last;

    const Measure* measureIn(int maxWidth) const {
        const auto measure = std::find_if(measures.begin(), measures.end(), [maxWidth](const Measure& kept) {
            return kept.maxWidth == measuredWidth(maxWidth);
        });
        return measure == measures.end() ? nullptr : &*measure;
    }
};

MeasuredCell::MeasuredCell() = default;
MeasuredCell::~MeasuredCell() = default;

void MeasuredCell::beginTableLayout(unsigned tableLayout, bool inColumnOfSetWidth) {
    if (!kept) kept = std::make_unique<Kept>();
    if (kept->tableLayout != tableLayout) {
        kept->tableLayout = tableLayout;
        kept->layoutsInTableLayout = 0;
        kept->answersMeasures = true;
    }
    kept->answersMeasures = kept->answersMeasures && !inColumnOfSetWidth;
}

std::optional<int> MeasuredCell::answer(litehtml::element& cell, litehtml::box::vector& boxes, int x, int y,
                                        int maxWidth, bool secondPass) {
    if (!kept) return std::nullopt;
    const bool measuring = kept->answersMeasures && kept->layoutsInTableLayout++ < 2 && x == 0 && y == 0 && !secondPass;
    litehtml::position& box = cell.get_position();
    Kept::Layout& last = kept->last;
    if (last.standing && last.maxWidth == maxWidth && last.secondPass == secondPass) {
        box = last.box;
        box.x += x - last.x;
        box.y += y - last.y;
        for (const litehtml::box::ptr& line : boxes)
            line->y_shift(-last.boxesMoved);
        last.boxesMoved = 0;
        return last.width;
    }
    const Kept::Measure* measure = measuring ? kept->measureIn(maxWidth) : nullptr;
    if (!measure) return std::nullopt;
    // Its boxes stand as another layout left them, so the table, which lays a cell out again in its column unless
    // the cell is as wide as the column already, does so.
    box.width = widthNotLaidOut;
    return measure->width;
}

void MeasuredCell::keep(litehtml::element& cell, int x, int y, int maxWidth, bool secondPass, int width) {
    if (!kept) return;
    kept->last = {true, x, y, maxWidth, secondPass, width, cell.get_position(), 0};
    if (!kept->answersMeasures || secondPass || kept->measureIn(maxWidth)) return;
    if (kept->measures.size() == mostMeasuresKept) kept->measures.erase(kept->measures.begin());
    kept->measures.push_back({measuredWidth(maxWidth), width});
}

void MeasuredCell::boxesMovedDown(int by) {
    if (kept) kept->last.boxesMoved += by;
}

void beginLayingOutCells(litehtml::table_grid& grid) {
    const unsigned layout = ++tableLayouts;
    for (int row = 0; row < grid.rows_count(); ++row)
        for (int column = 0; column < grid.cols_count(); ++column) {
            const litehtml::table_cell* cell = grid.cell(column, row);
            if (!cell || !cell->el) continue;
            if (auto* measured = dynamic_cast<MeasuredCell*>(cell->el.get()))
                measured->beginTableLayout(layout, hasSetWidth(grid.column(column)));
        }
}

} // namespace engine
