#include "engine/html/boxes/tables/row_order.h"

#include "engine/html/boxes/tables/tables.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// The first of the children that the tag makes a row group, if any.
litehtml::elements_vector::iterator firstGroup(litehtml::elements_vector& children, const char* tag) {
    return std::ranges::find_if(children, [tag](const litehtml::element::ptr& child) {
        return std::strcmp(child->get_tagName(), tag) == 0 && isRowGroup(child->get_display());
    });
}

} // namespace

void putRowGroupsInOrder(litehtml::elements_vector& children) {
    if (const auto head = firstGroup(children, "thead"); head != children.end())
        std::rotate(children.begin(), head, std::next(head));
    if (const auto foot = firstGroup(children, "tfoot"); foot != children.end())
        std::rotate(foot, std::next(foot), children.end());
}

} // namespace engine
