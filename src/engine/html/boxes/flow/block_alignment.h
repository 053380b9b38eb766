#pragma once

#include "engine/html/styles/hints.h"

#include <litehtml/litehtml.h>

namespace engine {

// How an element of the page's own (boxes/element.h) aligns the blocks in the flow inside it, its own way or as those
// around it do (`blockAlignmentOf`). Its children read it from their parent, which is styled before them.
struct AligningBlocks {
    BlockAlignment alignsBlocks = BlockAlignment::None;
};

inline BlockAlignment alignmentWithin(const litehtml::element::ptr& element) {
    const auto* aligning = dynamic_cast<const AligningBlocks*>(element.get());
    return aligning ? aligning->alignsBlocks : BlockAlignment::None;
}

} // namespace engine
