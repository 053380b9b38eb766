#pragma once

#include "engine/html/styles/element_variables.h"
#include "engine/html/styles/hints.h"

#include <litehtml/litehtml.h>

namespace engine {

// What each element of the page's own (stop.h) tells its children as they are styled and laid out: they read it
// from their parent, which is styled before them.

// What each element of a page makes of the custom properties in its styles.
struct VariablesHeld {
    ElementVariables variables;
};

inline const ElementVariables* variablesOf(const litehtml::element::ptr& element) {
    const auto* held = dynamic_cast<const VariablesHeld*>(element.get());
    return held ? &held->variables : nullptr;
}

// Whether an element lays its children out as flex items, and whether its parent lays it out as one.
struct FlexRole {
    bool laysOutItems = false, isItem = false, alignsText = false;
};

inline bool placesItems(const litehtml::element::ptr& element) {
    const auto* role = dynamic_cast<const FlexRole*>(element.get());
    return role && role->laysOutItems;
}

// How an element aligns the blocks inside it, its own way or as those around it do.
struct AligningBlocks {
    BlockAlignment alignsBlocks = BlockAlignment::None;
};

inline BlockAlignment alignmentWithin(const litehtml::element::ptr& element) {
    const auto* aligning = dynamic_cast<const AligningBlocks*>(element.get());
    return aligning ? aligning->alignsBlocks : BlockAlignment::None;
}

} // namespace engine
