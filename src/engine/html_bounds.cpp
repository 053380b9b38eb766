#include "engine/html_bounds.h"

#include "engine/html_tables.h"
#include "engine/style_cost.h"

#include <gumbo.h>

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstring>
#include <memory>
#include <queue>
#include <vector>

namespace engine {
namespace {

// Real pages stay far below these.
constexpr int mostNodes = 20'000;
constexpr int mostDepth = 500;
// The bytes of text times the elements around them: each word looks up the styles that it inherits through all of
// those, and placing it asks each of them for the room beside floats.
constexpr double mostTextDepth = 20'000'000;
constexpr long long mostTableCells = 200'000;
// Some nanoseconds each.
constexpr double mostCompletingSteps = 50'000'000;
// Matching a selector against an element takes some tens of nanoseconds.
constexpr double mostMatchingSteps = 20'000'000;
// Several times what the parse of a long legal text allocates. It gives up on the pages whose tags the parser
// keeps copying, which can make a tree of gigabytes out of a few kilobytes.
constexpr std::size_t parseBudget = 32 << 20;

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Every element that a tag makes begins at a '<' and a letter. Counting them first bounds the parse's work, which
// grows with the square of the depth that the tags reach.
int startTagsIn(std::string_view html) {
    int tags = 0;
    for (auto at = html.find('<'); at != html.npos && at + 1 < html.size(); at = html.find('<', at + 1))
        tags += isAsciiLetter(html[at + 1]) ? 1 : 0;
    return tags;
}

// Holds all that one parse allocates. It frees nothing before the end, so that what it has handed out is what the
// parse has cost, and gives the parse up by jumping back to its start once that passes the budget. Only the
// parser's own frames lie between, and they hold nothing to be undone.
class ParseArena {
public:
    std::jmp_buf overBudget{};

    static void* allocate(void* arena, std::size_t size) { return static_cast<ParseArena*>(arena)->take(size); }
    static void release(void* /*arena*/, void* /*memory*/) {}

private:
    static constexpr std::size_t blockSize = 256 << 10;
    static constexpr std::size_t alignment = alignof(std::max_align_t);

    void* take(std::size_t size) {
        size = (std::max<std::size_t>(size, 1) + alignment - 1) / alignment * alignment;
        spent += size;
        if (spent > parseBudget) std::longjmp(overBudget, 1);
        if (size > blockSize / 4) return blocks.emplace_back(new std::max_align_t[size / alignment]).get();
        if (left < size) {
            next = reinterpret_cast<std::byte*>(blocks.emplace_back(new std::max_align_t[blockSize / alignment]).get());
            left = blockSize;
        }
        void* taken = next;
        next += size;
        left -= size;
        return taken;
    }

    std::vector<std::unique_ptr<std::max_align_t[]>> blocks;
    std::byte* next = nullptr;
    std::size_t left = 0;
    std::size_t spent = 0;
};

const GumboVector* childrenOf(const GumboNode& node) {
    switch (node.type) {
    case GUMBO_NODE_DOCUMENT: return &node.v.document.children;
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE: return &node.v.element.children;
    default: return nullptr;
    }
}

// The text of a <style> element.
std::string styleSheetIn(const GumboNode& style) {
    std::string sheet;
    for (unsigned index = 0; index < style.v.element.children.length; ++index) {
        const auto& child = *static_cast<const GumboNode*>(style.v.element.children.data[index]);
        if (child.type == GUMBO_NODE_TEXT || child.type == GUMBO_NODE_WHITESPACE) sheet += child.v.text.text;
    }
    return sheet + "\n";
}

// The tree is walked without recursion, since it may be as deep as its tags allow.
std::string whyNotTree(const GumboNode& document) {
    int nodes = 0;
    double textDepth = 0;
    std::vector<long long> elementsAtDepth;
    std::string styleSheets;
    std::vector<std::pair<const GumboNode*, int>> toVisit{{&document, 0}};
    while (!toVisit.empty()) {
        const auto [node, depth] = toVisit.back();
        toVisit.pop_back();
        if (++nodes > mostNodes) return "it has too many elements";
        if (depth > mostDepth) return "it nests too deep";
        if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE || node->type == GUMBO_NODE_CDATA) {
            textDepth += static_cast<double>(std::strlen(node->v.text.text)) * depth;
            if (textDepth > mostTextDepth) return "its text lies too deep";
        }
        if (const GumboVector* children = childrenOf(*node)) {
            elementsAtDepth.resize(std::max<std::size_t>(elementsAtDepth.size(), depth + 1));
            ++elementsAtDepth[depth];
            if (node->type == GUMBO_NODE_ELEMENT && node->v.element.tag == GUMBO_TAG_STYLE)
                styleSheets += styleSheetIn(*node);
            for (unsigned index = 0; index < children->length; ++index)
                toVisit.emplace_back(static_cast<const GumboNode*>(children->data[index]), depth + 1);
        }
    }
    if (matchingSteps(styleSheets, elementsAtDepth) > mostMatchingSteps) return "its styles take too long to match";
    return "";
}

// The rows of a table, or of one of its groups, in order.
template <class Visit>
void forEachRow(const litehtml::element& box, const Visit& visit) {
    std::vector<std::pair<const litehtml::element*, std::size_t>> path{{&box, 0}};
    while (!path.empty()) {
        auto& [group, next] = path.back();
        if (next == group->get_children_count()) {
            path.pop_back();
            continue;
        }
        const litehtml::element::ptr child = group->get_child(static_cast<int>(next++));
        if (child->get_display() == litehtml::display_table_row) visit(*child);
        if (isRowGroup(child->get_display())) path.emplace_back(child.get(), 0);
    }
}

// The library keeps a cell for each row and column of a table, and a row has a column for each that one of its
// cells spans and for each cell of the rows above that reaches down into it.
long long cellsOf(const litehtml::element& table) {
    long long rows = 0, columns = 0;
    // The last row of each cell that reaches down, the earliest first.
    std::priority_queue<long long, std::vector<long long>, std::greater<>> reachesDownTo;
    forEachRow(table, [&](const litehtml::element& row) {
        while (!reachesDownTo.empty() && reachesDownTo.top() < rows)
            reachesDownTo.pop();
        auto spanned = static_cast<long long>(reachesDownTo.size());
        for (std::size_t index = 0; index < row.get_children_count(); ++index) {
            const litehtml::element::ptr cell = row.get_child(static_cast<int>(index));
            if (cell->get_display() != litehtml::display_table_cell) continue;
            spanned += columnsSpanned(cell->get_attr("colspan", "1"));
            const int down = rowsSpanned(cell->get_attr("rowspan", "1"), *cell);
            if (down > 1) reachesDownTo.push(rows + down - 1);
        }
        columns = std::max(columns, spanned);
        ++rows;
    });
    return rows * columns;
}

// What the library must do to give a box the boxes that its table lacks. It takes the children that are not of the
// kind that the box holds out of it one at a time, each time moving all the children after, and builds a box
// around them that it completes in turn, twice at most. A child that a table holds but its parent cannot is moved
// into a box of its own kind, which takes as long as going through its parent's children.
double completingSteps(const litehtml::element& box) {
    const auto children = static_cast<double>(box.get_children_count());
    const litehtml::style_display display = box.get_display();
    const litehtml::style_display holds = isTable(box)                             ? litehtml::display_table_row_group
                                          : isRowGroup(display)                    ? litehtml::display_table_row
                                          : display == litehtml::display_table_row ? litehtml::display_table_cell
                                                                                   : litehtml::display_none;
    double steps = 0;
    bool movesChildren = false;
    for (std::size_t index = 0; index < box.get_children_count(); ++index) {
        const litehtml::element::ptr child = box.get_child(static_cast<int>(index));
        const litehtml::style_display kind = child->get_display();
        movesChildren = movesChildren || (holds != litehtml::display_none && kind != holds && !child->is_table_skip());
        const bool lacksParent = isRowGroup(kind) ? !isTable(box)
                                 : kind == litehtml::display_table_row
                                     ? display != litehtml::display_table_row_group
                                     : kind == litehtml::display_table_cell && display != litehtml::display_table_row;
        if (lacksParent) steps += children;
    }
    return steps + (movesChildren ? 3 * children * children : 0);
}

} // namespace

std::string whyNotParsed(std::string_view html) {
    if (html.size() > largestPage) return "it is too long";
    if (startTagsIn(html) > mostNodes) return "it has too many tags";

    const auto arena = std::make_unique<ParseArena>();
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = &ParseArena::allocate;
    options.deallocator = &ParseArena::release;
    options.userdata = arena.get();
    if (setjmp(arena->overBudget) != 0) return "parsing it takes too much memory";
    // The arena frees the tree at once.
    const GumboOutput* parsed = gumbo_parse_with_options(&options, html.data(), html.size());
    return whyNotTree(*parsed->document);
}

std::string whyNotCompleted(const litehtml::element& root) {
    double steps = 0;
    std::vector<const litehtml::element*> toVisit{&root};
    while (!toVisit.empty() && steps <= mostCompletingSteps) {
        const litehtml::element& box = *toVisit.back();
        toVisit.pop_back();
        steps += completingSteps(box);
        for (std::size_t index = 0; index < box.get_children_count(); ++index)
            toVisit.push_back(box.get_child(static_cast<int>(index)).get());
    }
    return steps > mostCompletingSteps ? "its tables lack too many of their boxes" : "";
}

std::string whyNotLaidOut(const litehtml::element& root) {
    long long cells = 0;
    std::vector<std::pair<const litehtml::element*, int>> toVisit{{&root, 0}};
    while (!toVisit.empty()) {
        const auto [element, tablesAround] = toVisit.back();
        toVisit.pop_back();
        const int tables = tablesAround + (isTable(*element) ? 1 : 0);
        if (tables > mostNestedTables) return "it nests too many tables";
        if (isTable(*element) && (cells += cellsOf(*element)) > mostTableCells) return "its tables have too many cells";
        for (std::size_t index = 0; index < element->get_children_count(); ++index)
            toVisit.emplace_back(element->get_child(static_cast<int>(index)).get(), tables);
    }
    return "";
}

} // namespace engine
