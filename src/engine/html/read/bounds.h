#pragma once

#include <gumbo.h>

#include <functional>

#include <string>
#include <string_view>

namespace engine {

// What a web view takes. Beyond these bounds parsing, laying out or drawing a page could take minutes, gigabytes or
// the whole stack, so such a page is refused instead. Each check answers why a page is refused, or "" when it is not.

// Far above what a long legal text needs, but the bytes of text that a page holds decide how long its layout takes.
constexpr std::size_t largestPage = 256 << 10;
// Decoded into UTF-8, each of those bytes takes at most three (encoding.h), but makes no more characters than it was.
constexpr std::size_t largestDecodedPage = 3 * largestPage;

// What resolving a page's custom properties may write (styles/plain_styles.h): several times the styles of a long page
// that names a long font stack in every paragraph, and little beside the memory that a parse may take. A page's styles
// grow by about as much, and its text not at all.
constexpr std::size_t mostSubstituted = 4 * largestPage;

// The bytes of text times the elements around them: each word looks up the styles that it inherits through all of
// those, and placing it asks each of them for the room beside floats.
constexpr double mostTextDepth = 20'000'000;

// The children of a node of a parse, or null for a node that holds none.
const GumboVector* childrenOf(const GumboNode& node);

// Judges the decoded page from the parse that the layout library will make of it, run with the same parser and options.
// That parse is given up once it needs more memory than a page within bounds would, so the library's own stays
// within that too. A page longer than `largest` is refused before it is parsed. Once the page is found within
// bounds, `readParse`, when given, reads the parse, which lasts until it returns, so that the page need not be
// parsed again for it. The parse, and the rest, end with LayoutStopped once the stop that this thread's work is
// charged to (cost/stop.h) is asked for.
std::string whyNotParsed(std::string_view html, std::size_t largest = largestDecodedPage,
                         const std::function<void(const GumboNode& document)>& readParse = {});

} // namespace engine
