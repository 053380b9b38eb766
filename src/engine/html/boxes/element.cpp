// Makes the view's element of a page for each tag, of the library's class for that tag, and numbers list items.
#include "engine/html/boxes/element.h"

#include "engine/html/styles/list_numbers.h"

#include <litehtml/el_anchor.h>
#include <litehtml/el_base.h>
#include <litehtml/el_body.h>
#include <litehtml/el_break.h>
#include <litehtml/el_div.h>
#include <litehtml/el_font.h>
#include <litehtml/el_image.h>
#include <litehtml/el_link.h>
#include <litehtml/el_para.h>
#include <litehtml/el_table.h>
#include <litehtml/el_td.h>
#include <litehtml/el_title.h>
#include <litehtml/el_tr.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
namespace {

// Numbers the items of its list as browsers do when the first of them is laid out, as the library's own list item
// numbers itself, and has the library write its number in a style that can write it.
class ListItem final : public PageElement<litehtml::html_tag> {
public:
    using PageElement::PageElement;

    int render(int x, int y, int maxWidth, bool secondPass) override {
        if (const litehtml::element::ptr list = parent(); list && !numbered) {
            numberItems(*list, [](litehtml::element& item, int number) {
                if (auto* listItem = dynamic_cast<ListItem*>(&item)) listItem->numberAs(number);
            });
        }
        return PageElement::render(x, y, maxWidth, secondPass);
    }

private:
    void numberAs(int number) {
        numbered = true;
        set_attr("list_index", std::to_string(number).c_str());
        m_list_style_type = styleWriting(m_list_style_type, number);
    }

    bool numbered = false;
};

using Maker = litehtml::element::ptr (*)(const litehtml::document::ptr&, const LayoutStop&);

template <class Element>
litehtml::element::ptr make(const litehtml::document::ptr& document, const LayoutStop& stop) {
    return std::make_shared<Element>(document, stop);
}

// The tags for which the library makes elements of classes of its own; any other makes a plain one.
constexpr std::array<std::pair<std::string_view, Maker>, 16> makers{{
    {"a", make<PageElement<litehtml::el_anchor>>},
    {"base", make<PageElement<litehtml::el_base>>},
    {"body", make<PageElement<litehtml::el_body>>},
    {"br", make<PageElement<litehtml::el_break>>},
    {"div", make<PageElement<litehtml::el_div>>},
    {"font", make<PageElement<litehtml::el_font>>},
    {"img", make<PageElement<litehtml::el_image>>},
    {"li", make<ListItem>},
    {"link", make<PageElement<litehtml::el_link>>},
    {"p", make<PageElement<litehtml::el_para>>},
    {"table", make<PageElement<litehtml::el_table>>},
    {"td", make<PageElement<litehtml::el_td>>},
    {"th", make<PageElement<litehtml::el_td>>},
    {"title", make<PageElement<litehtml::el_title>>},
    {"tr", make<PageElement<litehtml::el_tr>>},
    {"", make<PageElement<litehtml::html_tag>>},
}};

} // namespace

litehtml::element::ptr pageElement(std::string_view tag, const litehtml::document::ptr& document,
                                   const LayoutStop& stop) {
    // Their text is a style sheet or a script, which the library keeps apart from the page.
    if (tag == "style" || tag == "script") return nullptr;
    const auto found = std::ranges::find(makers, tag, &std::pair<std::string_view, Maker>::first);
    return (found != makers.end() ? found->second : makers.back().second)(document, stop);
}

} // namespace engine
