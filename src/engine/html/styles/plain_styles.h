#pragma once

#include <gumbo.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The page with its style sheets and style attributes written out in the plain CSS that the layout library reads
// as browsers read the page's own: custom properties resolved (styles/variables.h), gradients, generated text and
// the colour scheme as styles/declarations.h and styles/sheet.h have them. The rest of the page is left as it is, byte
// for byte, so that the library builds the same tree of it. What substitution writes stays within
// `substitutionBudget` bytes, so the page grows by that at the most, whatever its custom properties.
//
// The custom properties that the root, the html and the body elements declare, in the style sheets and in their
// style attributes, are resolved here for all that they hold. Where other elements declare a name too, what refers to
// it is left as it is, with the custom properties of the page, for each element to resolve from its own and those
// around it (styles/element_variables.h); the rules of generated boxes, which are no elements of the page's own, read
// it as the root or the rule itself declares it.
//
// They are found in `document`, the page's parse (read/bounds.h).
std::string pageWithPlainStyles(std::string_view html, const GumboNode& document, std::size_t substitutionBudget);

} // namespace engine
