#include "engine/html_stop.h"

#include <litehtml/el_body.h>
#include <litehtml/el_div.h>
#include <litehtml/el_para.h>
#include <litehtml/el_td.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Each line box that the library fills goes through its block's place_element, one child at a time.
template <class Tag>
class Stoppable final : public Tag {
public:
    Stoppable(const litehtml::document::ptr& document, const LayoutStop& stop) : Tag(document), stop(stop) {}

    int place_element(const litehtml::element::ptr& element, int maxWidth) override {
        stop.check();
        return Tag::place_element(element, maxWidth);
    }

private:
    // The painter's, which outlives the page's elements.
    const LayoutStop& stop;
};

// The library makes elements of classes of its own for these, some of which it keeps to itself. A list item's lines
// are then not checked, but the list's are, between one item and the next.
constexpr std::array tagsLeftToTheLibrary{"a",    "base",   "br",    "font",  "img",   "li",
                                          "link", "script", "style", "table", "title", "tr"};

} // namespace

litehtml::element::ptr stoppableElement(std::string_view tag, const litehtml::document::ptr& document,
                                        const LayoutStop& stop) {
    if (tag == "div") return std::make_shared<Stoppable<litehtml::el_div>>(document, stop);
    if (tag == "p") return std::make_shared<Stoppable<litehtml::el_para>>(document, stop);
    if (tag == "td" || tag == "th") return std::make_shared<Stoppable<litehtml::el_td>>(document, stop);
    if (tag == "body") return std::make_shared<Stoppable<litehtml::el_body>>(document, stop);
    if (std::ranges::find(tagsLeftToTheLibrary, tag) != tagsLeftToTheLibrary.end()) return nullptr;
    return std::make_shared<Stoppable<litehtml::html_tag>>(document, stop);
}

} // namespace engine
