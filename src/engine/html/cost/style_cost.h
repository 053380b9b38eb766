#pragma once

#include <string_view>
#include <vector>

namespace engine {

// How many steps matching a style sheet's selectors against a page's elements may take, at the worst. A selector
// whose parts are joined by descendant or general-sibling combinators is tried along every way up the tree, so its
// cost grows with the depth to the power of those combinators: a few hundred bytes of them can keep a layout busy
// for ever. The library also reads the arguments of a selector's pseudo-classes again each time it tries the selector
// on an element, and those of the pseudo-classes inside them again at each level. `elementsAtDepth[d]` is the number
// of elements at depth d.
double matchingSteps(std::string_view styleSheet, const std::vector<long long>& elementsAtDepth);

} // namespace engine
