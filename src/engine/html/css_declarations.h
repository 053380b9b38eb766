#pragma once

#include "engine/html/css_variables.h"

#include <string>
#include <string_view>

namespace engine::css {

// Declares the custom properties of a block of declarations, such as a rule's or a style attribute's.
void declareCustomProperties(std::string_view block, Variables& into);

// The block as the layout library reads what browsers make of it. Custom properties are left out, and a value that
// refers to them holds what they hold at the level of `around` or of the block itself, or is left out with its
// declaration when they hold nothing. A gradient background is its first colour. Generated text in single quotes
// is in double quotes. So no value that refers to a custom property is left for the library to substitute.
std::string rewrittenDeclarations(std::string_view block, const Variables& around, SubstitutionBudget& budget);

// The first colour of the first gradient in a background's value, or "" when it has none.
std::string firstGradientColour(std::string_view value);

} // namespace engine::css
