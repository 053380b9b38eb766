/*
 * Puts a zero-width character on the line that a box's trailing break ends, and knows one already
 * there by its type.
 */
#include "engine/html/boxes/flow/line_ends.h"

#include <litehtml/el_text.h>

#include <algorithm>

namespace engine {
namespace {

// A zero-width space: it has the height of the box's font and draws nothing.
constexpr const char* noWidth = "\u200B";

class LineEnd final : public litehtml::el_text {
public:
    explicit LineEnd(const std::shared_ptr<litehtml::document>& document) : el_text(noWidth, document) {}
};

} // namespace

void endLineForBreak(litehtml::element& box, litehtml::elements_vector& children) {
    if (children.empty() || !children.back()->is_break()) return;
    // The search runs backwards from before the break, and `base()` is the place just after what
    // it finds: text, space, break becomes text, character, space, break. With nothing but spaces
    // before the break, the character goes first.
    const auto lineEnd = std::find_if_not(children.rbegin() + 1, children.rend(),
                                          [](const litehtml::element::ptr& child) { return child->is_white_space(); });
    if (lineEnd != children.rend() && dynamic_cast<const LineEnd*>(lineEnd->get())) return;
    auto end = std::make_shared<LineEnd>(box.get_document());
    end->parent(box.shared_from_this());
    children.insert(lineEnd.base(), std::move(end));
}

} // namespace engine
