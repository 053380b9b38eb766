/*
 * Measures the text that styles generate around an element's content, and adds it to running
 * totals that refuse the page once they pass a limit.
 */
#include "engine/html/styles/generated_text.h"

#include "engine/html/cost/stop.h"
#include "engine/html/read/bounds.h"

#include <litehtml/el_before_after.h>

#include <string>

namespace engine {

std::size_t generatedTextIn(const litehtml::element& element) {
    std::size_t bytes = 0;
    const std::size_t children = element.get_children_count();
    // The library puts them first and last among the children.
    for (const std::size_t index : {std::size_t{0}, children - 1}) {
        if (index >= children || (index > 0 && children == 1)) continue;
        const litehtml::element::ptr child = element.get_child(static_cast<int>(index));
        if (!dynamic_cast<const litehtml::el_before_after_base*>(child.get())) continue;
        std::string text;
        child->get_text(text);
        bytes += text.size();
    }
    return bytes;
}

// The root is at depth 0, its children at 1.
int depthOf(const litehtml::element& element) {
    int depth = 0;
    for (litehtml::element::ptr above = element.parent(); above; above = above->parent())
        ++depth;
    return depth;
}

// Bytes are weighted by depth: 200 bytes at depth 10 add 200 to the first total and 2000 to the
// second. The totals are raised before the tests, so they include the text that caused a refusal.
void LayoutStop::countGeneratedText(std::size_t bytes, int depth) const {
    generatedBytes += static_cast<double>(bytes);
    generatedTextDepth += static_cast<double>(bytes) * depth;
    if (generatedBytes > largestPage) throw PageRefused{"its styles add too much text"};
    if (generatedTextDepth > mostTextDepth) throw PageRefused{"its text lies too deep"};
}

} // namespace engine
