/*
 * Scrolls a column of equally high rows and keeps cells only for those in view. Dragging changes
 * one offset, how far the top of the view lies below the top of the rows, and the layout derives
 * from it which rows show, which cells become spare and where each cell stands. The source is held
 * by reference and must outlive the table.
 */
#include "engine/table_view.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A finger that strays less than this is still tapping.
constexpr float dragThreshold = 12;

} // namespace

TableView::TableView(TableSource& source, Size viewSize, Swallow swallow) : source(source) {
    setSize(viewSize);
    listenToTouches(swallow);
}

bool TableView::init() {
    layOutRows();
    return true;
}

std::optional<Polygon> TableView::clipShape() const {
    return outline(contentBox());
}

Handle<TableCell> TableView::takeSpareCell() {
    if (spareCells.empty()) return nullptr;
    Handle<TableCell> cell = std::move(spareCells.back());
    spareCells.pop_back();
    return cell;
}

void TableView::layOutRows() {
    const Size rowSize = source.rowSize();
    if (rowSize.height <= 0) return;
    const int rows = source.countRows();
    scrolled = std::clamp(scrolled, 0.0f, std::max(0.0f, static_cast<float>(rows) * rowSize.height - size().height));
    // With rows 40 high, a view of 100 and an offset of 50, `first` is 1 and `end` is ceil(150 /
    // 40) = 4. Row 1 then lies at y = 100 + 50 - 80 = 70, with its top 10 above the view.
    const int first = static_cast<int>(scrolled / rowSize.height);
    const int end = std::min(rows, static_cast<int>(std::ceil((scrolled + size().height) / rowSize.height)));

    // Cells become spare before new ones are asked for, so that the source can reuse them in the
    // same pass.
    std::erase_if(cells, [&](const Handle<TableCell>& cell) {
        if (cell->row() >= first && cell->row() < end) return false;
        cell->removeFromParent();
        spareCells.push_back(cell);
        return true;
    });
    for (int row = first; row < end; ++row) {
        if (std::ranges::find(cells, row, &TableCell::row) != cells.end()) continue;
        cells.push_back(source.cellForRow(*this, row));
        add(cells.back())->rowIndex = row;
    }
    for (const Handle<TableCell>& cell : cells) {
        cell->setSize(rowSize);
        cell->position = {0, size().height + scrolled - static_cast<float>(cell->row() + 1) * rowSize.height};
    }
}

bool TableView::touchBegan(const Touch& touch) {
    dragging = false;
    return isUnder(touch.location);
}

void TableView::touchMoved(const Touch& touch) {
    // Until the threshold is crossed, distance counts from the start of the touch, so the crossing
    // move scrolls all of it and the rows catch up with the finger.
    const Vec2 from = dragging ? touch.previous : touch.start;
    dragging = dragging || std::hypot(touch.location.x - from.x, touch.location.y - from.y) >= dragThreshold;
    if (!dragging) return;
    scrolled += toLocal(touch.location).y - toLocal(from).y;
    layOutRows();
    source.tableScrolled();
}

void TableView::touchEnded(const Touch& touch) {
    if (dragging || !isUnder(touch.location)) return;
    // A row takes taps across the whole view, however narrow its cell is.
    const float y = toLocal(touch.start).y;
    // The row first pressed is the one that counts, even if the finger strayed onto its neighbour.
    const auto cell = std::ranges::find_if(cells, [y](const Handle<TableCell>& candidate) {
        return y >= candidate->position.y && y < candidate->position.y + candidate->size().height;
    });
    if (cell != cells.end()) source.cellTouched(**cell);
}

} // namespace engine
