#pragma once

#include <litehtml/litehtml.h>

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

// About how many children the library moves to give the box the boxes that its table lacks, once the page is styled:
// it can take as long as the square of the children of a box.
double movesToComplete(const litehtml::element& box);

} // namespace engine
