#pragma once

#include <litehtml/litehtml.h>

namespace engine {

// How the spans of a table cell are read, as browsers read them. The layout library would take a span of zero or
// less as it stands, and then read the widths and heights of rows and columns before the table's first.

// At least one column, and at most a thousand; one for what is no number.
int columnsSpanned(const char* colspan);

// Zero reaches to the last row of the cell's row group; otherwise at least one row, and at most 65534.
int rowsSpanned(const char* rowspan, const litehtml::element& cell);

bool isTable(const litehtml::element& element);
bool isRowGroup(litehtml::style_display display);

} // namespace engine
