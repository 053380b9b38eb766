#pragma once

#include <litehtml/litehtml.h>

#include <functional>

namespace engine {

// The tables of a page, as the layout library builds and lays them out.

bool isTable(const litehtml::element& element);
bool isRowGroup(litehtml::style_display display);

// The spans of a cell, read as browsers read them. The library would take a span of zero or less as it stands, and
// then read the widths and heights of rows and columns before the table's first.
//
// At least one column, and at most a thousand; one for what is no number.
int columnsSpanned(const char* colspan);
// Zero reaches to the last row of the cell's row group; otherwise at least one row, and at most 65534.
int rowsSpanned(const char* rowspan, const litehtml::element& cell);

// The library keeps a cell for each row and column of a table, and a row has a column for each that one of its
// cells spans and for each cell of the rows above that reaches down into it.
long long cellsOf(const litehtml::element& table);

// Each cell of the table with about the steps that the library takes to find the cell's place in the table's grid:
// for each cell it looks up through all the rows above, once for the cell and once for each column that a cell
// above reaches down into, which grows with the square of the rows.
void forEachCellPlaced(const litehtml::element& table,
                       const std::function<void(const litehtml::element& cell, double work)>& visit);

// About how many children the library looks through to put those of the box that lack the parent that their table
// gives them in one, once the other boxes that tables lack are there (missing_boxes.h): it can take as long as the
// square of the children of a box.
double movesToComplete(const litehtml::element& box);

// What each element of the page's own (boxes/element.h) knows of the tables around it while the page is styled, and,
// for a cell, the work that the library does to find its place in its table's grid once it reads the cell's spans.
struct TableDepth {
    int tablesAround = 0;
    mutable double placingInGrid = 0;
};

inline int tablesAround(const litehtml::element::ptr& element) {
    const auto* depth = dynamic_cast<const TableDepth*>(element.get());
    return depth ? depth->tablesAround : 0;
}

// Gives each cell of the table the work that the library will do to place it in the table's grid
// (`forEachCellPlaced`), for the cell to count once the library reads its spans.
void giveCellsPlacingWork(const litehtml::element& table);

} // namespace engine
