#pragma once

#include <litehtml/litehtml.h>

#include <string>
#include <string_view>

namespace engine {

// What a web view takes. Beyond these bounds parsing, laying out or drawing a page could take minutes, gigabytes or
// the whole stack, so such a page is refused instead. Each check answers why a page is refused, or "" when it is not.

// Far above what a long legal text needs, but the bytes of text that a page holds decide how long its layout takes.
constexpr std::size_t largestPage = 256 << 10;
// Decoded into UTF-8, each of those bytes takes at most three (encoding.h), but makes no more characters than it was.
constexpr std::size_t largestDecodedPage = 3 * largestPage;

// Judges the decoded page from the parse that the layout library will make of it, run with the same parser and options.
// That parse is given up once it needs more memory than a page within bounds would, so the library's own stays
// within that too.
std::string whyNotParsed(std::string_view html);

// Some of the layout takes twice as long for each table nested in another.
constexpr int mostNestedTables = 4;

// Judges the tree that the library made of the page once its styles are applied, which can make tables of any
// element, before the library builds the boxes that those tables lack: building them can take as long as the
// square of the children of a box.
std::string whyNotCompleted(const litehtml::element& root);

// Judges the tree once the tables have all their boxes, before the library readies them: it keeps a cell for every
// row and column of a table.
std::string whyNotLaidOut(const litehtml::element& root);

} // namespace engine
