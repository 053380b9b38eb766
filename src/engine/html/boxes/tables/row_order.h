#pragma once

#include <litehtml/litehtml.h>

namespace engine {

// Puts the first of a table's heads before its other rows and the first of its feet after them, wherever the page
// wrote them, as browsers draw them. The library lays out and draws a table's row groups in the order of its
// children, so this is done to them before the library readies the table.
void putRowGroupsInOrder(litehtml::elements_vector& children);

} // namespace engine
