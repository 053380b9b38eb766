#pragma once

#include <litehtml/litehtml.h>

#include <memory>
#include <optional>
#include <vector>

namespace engine {

// What a table's cells answer when the library lays them out again. The library lays a table out by laying each of
// its cells out three times: in the least width that there is, to learn the width of its longest word; in the width
// that the table is given, to learn the width of its longest line; and in the width of its column. A table inside a
// cell is laid out so at each of the three, and its cells again at each of theirs, so that the text inside tables
// nested a few deep would be laid out dozens of times over. Yet what a cell's layout comes to depends on nothing but
// the width that it is laid out in. So a cell answers from what it kept:
// - a measure in a width that it has been laid out in before, as one of the first two layouts that its table asks of
//   it each time, which only measure it;
// - any layout in the width of its last, which left its boxes where they stand but for its table's alignment of them.
class MeasuredCell {
public:
    MeasuredCell();
    ~MeasuredCell();
    MeasuredCell(const MeasuredCell&) = delete;
    MeasuredCell& operator=(const MeasuredCell&) = delete;

    // The table has begun to lay its cells out again (`beginLayingOutCells`); the cell stands in a column whose width
    // the page sets, or in one of those that the table works out.
    void beginTableLayout(unsigned tableLayout, bool inColumnOfSetWidth);

    // The width that the layout asked of the cell comes to, if the cell can answer it without laying itself out,
    // its box and its boxes then standing as that layout would leave them, or else, for a measure, as none would.
    std::optional<int> answer(litehtml::element& cell, litehtml::box::vector& boxes, int x, int y, int maxWidth,
                              bool secondPass);

    // The cell was laid out as asked, and took that width.
    void keep(litehtml::element& cell, int x, int y, int maxWidth, bool secondPass, int width);

    // Its table has moved its boxes down within it by that much, to align them in its row.
    void boxesMovedDown(int by);

private:
    struct Kept;

    // Only for the cells of a table's grid.
    std::unique_ptr<Kept> kept;
};

// Readies each cell in the table's grid for another layout of its cells (`MeasuredCell`).
void beginLayingOutCells(litehtml::table_grid& grid);

} // namespace engine
