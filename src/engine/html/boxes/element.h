#pragma once

#include "engine/html/boxes/flex/flex.h"
#include "engine/html/boxes/flow/block_alignment.h"
#include "engine/html/boxes/flow/line_ends.h"
#include "engine/html/boxes/flow/margins.h"
#include "engine/html/boxes/tables/bounds.h"
#include "engine/html/boxes/tables/measures.h"
#include "engine/html/boxes/tables/missing_boxes.h"
#include "engine/html/boxes/tables/row_order.h"
#include "engine/html/boxes/tables/tables.h"
#include "engine/html/cost/length_range.h"
#include "engine/html/cost/stop.h"
// The one include of a later stage: the library has an element draw its own background, and an element whose text
// is filled with it hands that background to the painter to keep for its text.
#include "engine/html/paint/text_fill.h"
#include "engine/html/read/bounds.h"
#include "engine/html/styles/display.h"
#include "engine/html/styles/element_lengths.h"
#include "engine/html/styles/element_variables.h"
#include "engine/html/styles/font_matching.h"
#include "engine/html/styles/generated_text.h"
#include "engine/html/styles/hints.h"

#include <litehtml/litehtml.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Makes the view's element of a page for the tag (`PageElement`), of the class that the library would make for it.
// Every tag that can lay anything out makes one. Null for the tags that keep their text as data and lay out nothing.
litehtml::element::ptr pageElement(std::string_view tag, const litehtml::document::ptr& document,
                                   const LayoutStop& stop);

// The view's element of a page, the one that the library makes for every tag: the element of the library's class
// `Tag` that it would make, but one that checks the stop whenever it is styled, laid out or placed, or places another,
// and that refuses the page as soon as its styles nest tables too deep, so that what the library does between two
// checks is at most one pass over the words of one box. Each of its roles is kept beside the part of the view that
// owns it, where its children read theirs from it: its tables (tables/tables.h) and what it keeps of its layouts as
// one of their cells (tables/measures.h), its flex layout (flex/flex.h), the margins of the blocks in its flow and
// their alignment (flow/margins.h, flow/block_alignment.h), its custom properties (styles/element_variables.h) and
// its generated text (styles/generated_text.h).
//
// The library styles an element and then each of its children, builds the boxes that its tables lack, readies the
// tables, and lays the page out and draws it, each element laying out and placing its children in turn. So every
// path through a page's work passes here between one element and the next.
template <class Tag>
class PageElement : public Tag,
                    public TableDepth,
                    public MeasuredCell,
                    public TextOwner,
                    public VariablesHeld,
                    public MarginsHeld,
                    public FlexRole,
                    public AligningBlocks {
public:
    PageElement(const litehtml::document::ptr& document, const LayoutStop& stop) : Tag(document), stop(stop) {}

    // After the default style sheet, before the page's own.
    void parse_attributes() override {
        Tag::parse_attributes();
        const std::string hints = presentationalHints(*this);
        if (!hints.empty()) this->add_style(hints, "");
    }

    // The library gives an element the text of its styles' content as it applies a style sheet to it, before it
    // applies the sheet to its children. So that text is counted as soon as the first child is reached, or else
    // once the element is done.
    void apply_stylesheet(const litehtml::css& styleSheet) override {
        stop.check();
        if (auto* owner = dynamic_cast<TextOwner*>(this->parent().get())) owner->countGeneratedText();
        generatedTextCounted = false;
        Tag::apply_stylesheet(styleSheet);
        generatedTextCounted = false;
        countGeneratedText();
    }

    void countGeneratedText() override {
        if (std::exchange(generatedTextCounted, true)) return;
        const std::size_t bytes = generatedTextIn(*this);
        if (bytes > generatedBytes) stop.countGeneratedText(bytes - generatedBytes, depthOf(*this));
        generatedBytes = std::max(bytes, generatedBytes);
    }

    // Each call draws the children of one layer, looking at every child of the element: a page draws its whole tree
    // again for each z-index that it gives a box. Passing over a child takes a twentieth of a step or so.
    void draw_children(litehtml::uint_ptr device, int x, int y, const litehtml::position* clip,
                       litehtml::draw_flag flag, int zIndex) override {
        stop.check(static_cast<double>(this->m_children.size()) / 20);
        Tag::draw_children(textFill ? textFill : device, x, y, clip, flag, zIndex);
    }

    // An element whose text is filled with its background keeps that background for the text that it holds, which
    // is drawn after it, as its children are.
    void draw_background(litehtml::uint_ptr device, int x, int y, const litehtml::position* clip) override {
        if (!fillsText) return Tag::draw_background(device, x, y, clip);
        textFill = drawTextFill(*this, [&] { Tag::draw_background(device, x, y, clip); });
    }

    void draw_stacking_context(litehtml::uint_ptr device, int x, int y, const litehtml::position* clip,
                               bool withPositioned) override {
        stop.check();
        Tag::draw_stacking_context(device, x, y, clip, withPositioned);
    }

    // Reading a block of declarations, as the library does and as resolving its custom properties does twice over,
    // takes about a step for each few dozen bytes: a page that applies long blocks to many elements pays for it.
    void add_style(const litehtml::tstring& style, const litehtml::tstring& baseUrl) override {
        stop.check(static_cast<double>(style.size()) / 25);
        variables.add(style, baseUrl, addToLibrary());
    }

    void parse_styles(bool isReparse) override {
        stop.check();
        weight.clear();
        variables.resolve(variablesOf(this->parent()), Tag::get_attr("style", nullptr), addToLibrary());
        if (const std::string own = ownTextAlignment(*this, alignmentWithin(this->parent())); !own.empty())
            this->add_style(own, "");
        // Its own first, without its children, so that tables nested too deep are refused before the text inside
        // them is measured.
        Tag::parse_styles(true);
        keepLengthsInRange(*this);
        colourBordersWithText(*this, this->m_css_borders);
        fillsText = fillsTextWithBackground(*this);
        const char* display = this->get_style_property("display", false, "");
        const char* parentDisplay = this->parent() ? this->parent()->get_style_property("display", false, "") : "";
        this->m_display = shownAs(display, parentDisplay, this->m_display);
        // Before the library puts the rows and cells that lack a table in one, which it cannot do around the root.
        if (isRoot()) this->m_display = rootShownAs(this->m_display);
        gridOrFlexItem = engine::holdsItems(parentDisplay);
        gridOrFlexContainer = engine::holdsItems(display);
        // Before its children are styled, which read it.
        laysOutItems = isFlexDisplay(display) && holdsOnlyItems(*this);
        alignsText = isFlexDisplay(display) && holdsOnlyText(*this);
        if (staysInFlow(this->get_style_property("position", false, "")))
            this->m_el_position = litehtml::element_position_static;
        isItem = placesItems(this->parent());
        if (isItem) this->m_display = shownAsItem(this->m_display);
        alignsBlocks = blockAlignmentOf(*this, alignmentWithin(this->parent()));
        tablesAround = engine::tablesAround(this->parent()) + (isTable(*this) ? 1 : 0);
        if (tablesAround > mostNestedTables) throw PageRefused{"it nests too many tables"};
        if (isReparse) return;
        for (const litehtml::element::ptr& child : this->m_children) {
            resolveGeneratedWeight(*child, this->shared_from_this());
            child->parse_styles();
        }
        if (!isRoot()) return;
        addMissingTableBoxes(*this, [this] { return pageElement("", this->get_document(), stop); });
        refuseIf(whyNotCompleted(*this));
    }

    void init() override {
        stop.check();
        // Before the library readies the tables of the page, once it has built the boxes that they lacked.
        if (isRoot()) refuseIf(whyNotLaidOut(*this));
        // The library builds a table's grid here, reading each cell's spans as it places the cell.
        if (isTable(*this)) {
            putRowGroupsInOrder(this->m_children);
            giveCellsPlacingWork(*this);
        }
        Tag::init();
    }

    int render(int x, int y, int maxWidth, bool secondPass) override {
        stop.check();
        maxWidth = inRange(maxWidth);
        if (const auto width = answer(*this, this->m_boxes, x, y, maxWidth, secondPass)) return *width;
        const bool aligns = alignsText && !std::exchange(aligningText, true);
        const int width = layOut(x, y, maxWidth, secondPass);
        if (aligns) {
            aligningText = false;
            alignText(*this);
        }
        alignInFlow(maxWidth);
        keep(*this, x, y, maxWidth, secondPass, width);
        return width;
    }

    // A cell that its table aligns in the middle or at the bottom of its row has its boxes moved down in it.
    void apply_vertical_align() override {
        const auto top = [this] { return this->m_boxes.empty() ? 0 : this->m_boxes.front()->top(); };
        const int before = top();
        Tag::apply_vertical_align();
        boxesMovedDown(top() - before);
    }

    void calc_outlines(int containingWidth) override {
        containingWidth = inRange(containingWidth);
        lengths.placeWithin(containingWidth,
                            {this->m_css_width, this->m_css_min_width, this->m_css_max_width, this->m_css_margins,
                             this->m_css_padding, this->m_css_offsets, this->m_css_text_indent});
        Tag::calc_outlines(containingWidth);
    }

    // A percentage of a height that is itself a percentage, as many deep as the page nests them.
    bool get_predefined_height(int& height) const override {
        const bool given = Tag::get_predefined_height(height);
        height = inRange(height);
        return given;
    }

    int get_base_line() override { return laysOutItems ? baselineOf(*this, firstItem) : Tag::get_base_line(); }

    // A flex container and each of its items hold the floats inside them, as browsers lay them out apart from
    // what stands around them.
    bool is_floats_holder() const override { return laysOutItems || isItem || Tag::is_floats_holder(); }

    bool appendChild(const litehtml::element::ptr& child) override {
        if (!Tag::appendChild(child)) return false;
        endLineForBreak(*this, this->m_children);
        return true;
    }

    void add_float(const litehtml::element::ptr& element, int x, int y) override {
        floatsInside = true;
        if (this->is_floats_holder()) ++floatsHeld;
        Tag::add_float(element, x, y);
    }

    // Moving the floats inside a box looks at each float that their block holds.
    void update_floats(int dy, const litehtml::element::ptr& parent) override {
        if (this->is_floats_holder()) stop.check(static_cast<double>(floatsHeld) / 20);
        Tag::update_floats(dy, parent);
    }

    int render_inline(const litehtml::element::ptr& container, int maxWidth) override {
        stop.check();
        return Tag::render_inline(container, maxWidth);
    }

    int place_element(const litehtml::element::ptr& element, int maxWidth) override {
        stop.check();
        margins.beforePlacing(this->m_boxes);
        const int width = Tag::place_element(element, maxWidth);
        if (margins.hasFinished(this->m_boxes, false)) margins.place(*this, this->m_boxes, edges(), false);
        return width;
    }

    // The library reads weights here as it makes the fonts of an element and of its text. It is styled before its
    // children, so its weight is kept for theirs. The lengths that it cannot read are worked out here too, in the
    // element's own values: one that it inherits comes from its parent's, which worked them out, so that a long
    // value is read once, not once for each element that it passes down through.
    const char* get_style_property(const char* name, bool inherited, const char* otherwise) const override {
        if (std::strcmp(name, "font-weight") != 0) {
            const char* value = Tag::get_style_property(name, inherited, otherwise);
            if (!value || value == otherwise) return value;
            if (inherited && this->parent() && Tag::get_style_property(name, false, nullptr) != value) return value;
            if (!css::mayHoldLengthsToResolve(value)) return value;
            stop.check(static_cast<double>(std::strlen(value)) / 25);
            return lengths.resolved(*this, name, value, otherwise);
        }
        if (weight.empty()) resolvedWeight(Tag::get_style_property(name, false, nullptr), this->parent(), weight);
        return weight.c_str();
    }

    // The library reads a cell's spans here as it readies its table.
    const char* get_attr(const char* name, const char* otherwise) const override {
        if (this->placingInGrid > 0 && std::strcmp(name, "rowspan") == 0)
            stop.check(std::exchange(this->placingInGrid, 0));
        const char* value = Tag::get_attr(name, otherwise);
        if (!value) return value;
        if (std::strcmp(name, "style") == 0) return variables.styleAttribute(value);
        if (std::strcmp(name, "colspan") == 0) return spanText(columnSpan, columnsSpanned(value));
        if (std::strcmp(name, "rowspan") == 0) return spanText(rowSpan, rowsSpanned(value, *this));
        return value;
    }

private:
    bool isRoot() const { return !this->parent(); }

    // Lays its children out in the way of its kind of box. A block's margins collapse with its children's as it lays
    // them out. What lays its children out otherwise, as a table or an image does, leaves its margins() null, and its
    // parent takes its margins as they stand.
    int layOut(int x, int y, int maxWidth, bool secondPass) {
        margins.forget();
        floatsInside = false;
        floatsHeld = 0;
        if (laysOutItems) {
            // A flex container holds no lines or floats of its own: it places each of its items itself, each laid
            // out as a block of its own, whose margins meet neither the container's nor each other's.
            this->m_boxes.clear();
            this->m_floats_left.clear();
            this->m_floats_right.clear();
            this->m_cache_line_left.invalidate();
            this->m_cache_line_right.invalidate();
            return layOutFlex(*this, x, y, maxWidth, stop, firstItem);
        }
        if (this->m_display == litehtml::display_table || this->m_display == litehtml::display_inline_table) {
            if (this->m_grid) beginLayingOutCells(*this->m_grid);
            return Tag::render(x, y, maxWidth, secondPass);
        }
        if (this->is_replaced()) return Tag::render(x, y, maxWidth, secondPass);
        margins.begin();
        parentWidth = maxWidth;
        const int width = Tag::render(x, y, maxWidth, secondPass);
        // Unless the library has laid it out again, narrower, within this call.
        if (!margins.margins()) collapseMargins();
        return width;
    }

    BlockEdges edges() const {
        const bool onItsOwn = laysOutOnItsOwn(*this, this->m_overflow, gridOrFlexItem, gridOrFlexContainer);
        int height = 0;
        const bool autoHeight =
            !this->get_predefined_height(height) &&
            leastHeight(this->m_css_min_height, *this, this->m_box_sizing == litehtml::box_sizing_border_box) == 0;
        return {!onItsOwn && this->m_borders.top == 0 && this->m_padding.top == 0,
                !onItsOwn && this->m_borders.bottom == 0 && this->m_padding.bottom == 0 && autoHeight,
                gridOrFlexContainer, pixelsInRange(this->m_css_margins.top, parentWidth),
                pixelsInRange(this->m_css_margins.bottom, parentWidth)};
    }

    // Once the library has laid out the block's children: its height, and the margins that stand out of it, from
    // where the collapsed margins have put its children.
    void collapseMargins() {
        const BlockEdges blockEdges = edges();
        margins.place(*this, this->m_boxes, blockEdges, true);
        const int content = margins.finish(blockEdges);
        // The library moves the floats that a block holds with its top margin as it grows, where they stay in
        // place in its content.
        if (this->is_floats_holder() && this->m_margins.top != blockEdges.top)
            this->update_floats(blockEdges.top - this->m_margins.top, this->shared_from_this());
        int height = 0;
        if (!this->get_predefined_height(height)) {
            const bool borderBox = this->m_box_sizing == litehtml::box_sizing_border_box;
            this->m_pos.height = std::max({content, this->is_floats_holder() ? this->get_floats_height() : 0,
                                           leastHeight(this->m_css_min_height, *this, borderBox)});
        }
        const CollapsedMargins& collapsed = *margins.margins();
        const int top = collapsed.top.width();
        const int shift = withinPage(static_cast<long long>(top) - this->m_margins.top);
        this->m_margins.top = top;
        this->m_margins.bottom = collapsed.through ? 0 : collapsed.bottom.width();
        this->m_pos.y = withinPage(static_cast<long long>(this->m_pos.y) + shift);
        if (shift != 0 && !this->is_floats_holder()) this->update_floats(shift, this->shared_from_this());
    }

    // A block in the flow whose margins are not `auto` is aligned as the element around it asks, unless its own
    // `align` places it. Once it is laid out, so that what it needs of the width around it stays as it was. The items
    // of a flex or grid container are placed by their container.
    void alignInFlow(int containingWidth) {
        const BlockAlignment alignment = alignmentWithin(this->parent());
        if (alignment == BlockAlignment::None || alignment == BlockAlignment::Left) return;
        const bool block = this->m_display == litehtml::display_block || this->m_display == litehtml::display_table ||
                           this->m_display == litehtml::display_list_item;
        const bool inFlow = this->m_float == litehtml::float_none &&
                            this->m_el_position != litehtml::element_position_absolute &&
                            this->m_el_position != litehtml::element_position_fixed;
        if (!block || !inFlow || alignedByItself(*this) || this->m_css_margins.left.is_predefined() ||
            this->m_css_margins.right.is_predefined() || gridOrFlexItem)
            return;
        const int left = this->m_margins.left;
        alignWithin(alignment, containingWidth, this->m_pos.width + this->m_padding.width() + this->m_borders.width(),
                    this->m_margins);
        this->m_pos.x += this->m_margins.left - left;
    }

    ElementVariables::Add addToLibrary() {
        return [this](const std::string& block, const std::string& baseUrl) { Tag::add_style(block, baseUrl); };
    }

    static void refuseIf(std::string why) {
        if (!why.empty()) throw PageRefused{std::move(why)};
    }

    static const char* spanText(std::string& text, int span) {
        text = std::to_string(span);
        return text.c_str();
    }

    // The painter's, which outlives the page's elements.
    const LayoutStop& stop;
    mutable std::string columnSpan, rowSpan, weight;
    mutable ElementLengths lengths;
    std::size_t generatedBytes = 0;
    bool generatedTextCounted = false;
    bool fillsText = false;
    // The device that its text is drawn on, once its background is kept for it.
    litehtml::uint_ptr textFill = 0;
    // The width that the block was last laid out in, which its margins' percentages are of.
    int parentWidth = 0;
    // One of its own children, once it has laid them out as flex items.
    litehtml::element* firstItem = nullptr;
    bool aligningText = false;
};

} // namespace engine
