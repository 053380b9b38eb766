#pragma once

#include "engine/html/styles/variables.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace engine::css {

// Declares the custom properties of a block of declarations, such as a rule's or a style attribute's.
void declareCustomProperties(std::string_view block, Variables& into);

// The names of custom properties.
using Names = std::set<std::string, std::less<>>;

// Adds the names of the custom properties that the block declares.
void addDeclaredNames(std::string_view block, Names& into);

// Whether the value refers to one of the names, in a fallback too.
bool refersToAny(std::string_view value, const Names& names);

// The block as the layout library reads what browsers make of it. Custom properties are left out, and a value that
// refers to them holds what they hold at the level of `around` or of the block itself, or is left out with its
// declaration when they hold nothing. A gradient background is its first colour. Generated text in single quotes
// is in double quotes. So no value that refers to a custom property is left for the library to substitute.
//
// Given `deferred` names, the custom properties are kept as they are, and so is each value that refers to one of those
// names, for the elements of the page to resolve (styles/element_variables.h).
std::string rewrittenDeclarations(std::string_view block, const Variables& around, SubstitutionBudget& budget,
                                  const Names* deferred = nullptr);

// The block as an element hands it to the layout library: custom properties left out, and each value that refers to
// them holding what they hold in `scope`, which holds the element's own already, or left out with its declaration
// when they hold nothing. A value that refers to none is left as it is, since rewrittenDeclarations has made it plain.
std::string resolvedDeclarations(std::string_view block, const Variables& scope);

// The first colour of the first gradient in a background's value, or "" when it has none.
std::string firstGradientColour(std::string_view value);

} // namespace engine::css
