#pragma once

#include <litehtml/litehtml.h>

#include <string>

namespace engine {

// What a web view takes of a page's tables, as the layout library builds and readies them: beyond these, a page
// is refused (read/bounds.h). Each check answers why a page is refused, or "" when it is not.

// Some of the layout takes twice as long for each table nested in another.
constexpr int mostNestedTables = 4;

// Judges the tree that the library made of the page once its styles are applied, which can make tables of any
// element, and the view has built the boxes that those tables lack around their children (missing_boxes.h), before
// the library puts the rows and cells that lack a parent in one: that can take as long as the square of the
// children of a box.
std::string whyNotCompleted(const litehtml::element& root);

// Judges the tree once the tables have all their boxes, before the library readies them: it keeps a cell for every
// row and column of a table.
std::string whyNotLaidOut(const litehtml::element& root);

} // namespace engine
