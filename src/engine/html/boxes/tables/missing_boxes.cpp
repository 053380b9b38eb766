#include "engine/html/boxes/tables/missing_boxes.h"

#include "engine/html/boxes/tables/tables.h"

#include <string>
#include <vector>

namespace engine {
namespace {

// The children of any element, which the library keeps to itself and its friends.
struct ChildrenOf : litehtml::element {
    static litehtml::elements_vector& of(litehtml::element& box) { return box.*(&ChildrenOf::m_children); }
};

// The kind of child that a box of that display holds, or display_none for one that is no part of a table. The
// library takes only row groups of that very display for a table's: header and footer groups are put in one.
litehtml::style_display heldBy(litehtml::style_display box) {
    if (box == litehtml::display_table || box == litehtml::display_inline_table)
        return litehtml::display_table_row_group;
    if (isRowGroup(box)) return litehtml::display_table_row;
    if (box == litehtml::display_table_row) return litehtml::display_table_cell;
    return litehtml::display_none;
}

const char* nameOf(litehtml::style_display display) {
    switch (display) {
    case litehtml::display_table_row_group: return "table-row-group";
    case litehtml::display_table_row: return "table-row";
    default: return "table-cell";
    }
}

class Completion {
public:
    explicit Completion(const std::function<litehtml::element::ptr()>& newBox) : newBox(newBox) {}

    // Puts each run of the children that are not of the kind that the box holds in a new box of that kind. A run
    // begins at a child that is no space, and a caption, which a table keeps as it stands, ends one.
    void complete(const litehtml::element::ptr& box) {
        const litehtml::style_display holds = heldBy(box->get_display());
        if (holds == litehtml::display_none) return;
        litehtml::elements_vector& children = ChildrenOf::of(*box);
        litehtml::elements_vector kept, run;
        const auto endRun = [&] {
            if (run.empty()) return;
            kept.push_back(boxAround(run, box, holds));
            run.clear();
        };
        for (const litehtml::element::ptr& child : children) {
            const litehtml::style_display display = child->get_display();
            const bool caption =
                holds == litehtml::display_table_row_group && display == litehtml::display_table_caption;
            if (display == holds || caption) {
                endRun();
                kept.push_back(child);
            } else if (run.empty() && child->is_table_skip()) {
                kept.push_back(child);
            } else {
                run.push_back(child);
            }
        }
        endRun();
        children = std::move(kept);
    }

private:
    litehtml::element::ptr boxAround(const litehtml::elements_vector& run, const litehtml::element::ptr& parent,
                                     litehtml::style_display display) {
        litehtml::element::ptr made = newBox();
        made->add_style(std::string("display:") + nameOf(display), "");
        made->parent(parent);
        made->parse_styles();
        for (const litehtml::element::ptr& child : run)
            child->parent(made);
        ChildrenOf::of(*made) = run;
        return made;
    }

    const std::function<litehtml::element::ptr()>& newBox;
};

} // namespace

void addMissingTableBoxes(litehtml::element& root, const std::function<litehtml::element::ptr()>& newBox) {
    Completion completion(newBox);
    // Without recursion, since a page may nest as deep as its tags allow. A box made for a run is completed in turn.
    std::vector<litehtml::element::ptr> toVisit{root.shared_from_this()};
    while (!toVisit.empty()) {
        const litehtml::element::ptr box = std::move(toVisit.back());
        toVisit.pop_back();
        completion.complete(box);
        for (const litehtml::element::ptr& child : ChildrenOf::of(*box))
            toVisit.push_back(child);
    }
}

} // namespace engine
