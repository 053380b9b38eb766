#include "engine/html/read/bounds.h"

#include "engine/html/cost/stop.h"
#include "engine/html/cost/style_cost.h"

#include <gumbo.h>

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace engine {
namespace {

// Real pages stay far below these.
constexpr int mostNodes = 20'000;
constexpr int mostDepth = 500;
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
// parse has cost, and gives the parse up by jumping back to its start once that passes the budget, once the page's
// work is to stop, or once there is not the memory for it: the parser allocates as it goes, often enough for a stop to
// take effect within a frame. Only the parser's own frames lie between, and they hold nothing to be undone; nothing
// may be thrown through them.
class ParseArena {
public:
    enum GivenUp { overBudget = 1, stopped, outOfMemory };
    std::jmp_buf givenUp{};

    static void* allocate(void* arena, std::size_t size) { return static_cast<ParseArena*>(arena)->take(size); }
    static void release(void* /*arena*/, void* /*memory*/) {}

private:
    static constexpr std::size_t blockSize = 256 << 10;
    static constexpr std::size_t alignment = alignof(std::max_align_t);

    void* take(std::size_t size) {
        size = (std::max<std::size_t>(size, 1) + alignment - 1) / alignment * alignment;
        spent += size;
        if (spent > parseBudget) std::longjmp(givenUp, overBudget);
        if (LayoutStop::chargedAsked()) std::longjmp(givenUp, stopped);
        if (size > blockSize / 4) return newBlock(size);
        if (left < size) {
            next = static_cast<std::byte*>(newBlock(blockSize));
            left = blockSize;
        }
        void* taken = next;
        next += size;
        left -= size;
        return taken;
    }

    void* newBlock(std::size_t size) {
        if (blocks.size() == blocks.capacity() && !roomForBlocks()) std::longjmp(givenUp, outOfMemory);
        auto* block = new (std::nothrow) std::max_align_t[size / alignment];
        if (!block) std::longjmp(givenUp, outOfMemory);
        // Within the capacity, so that nothing is allocated.
        return blocks.emplace_back(block).get();
    }

    bool roomForBlocks() noexcept {
        try {
            blocks.reserve(2 * blocks.size() + 16);
            return true;
        } catch (const std::bad_alloc&) {
            return false;
        }
    }

    std::vector<std::unique_ptr<std::max_align_t[]>> blocks;
    std::byte* next = nullptr;
    std::size_t left = 0;
    std::size_t spent = 0;
};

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

} // namespace

const GumboVector* childrenOf(const GumboNode& node) {
    switch (node.type) {
    case GUMBO_NODE_DOCUMENT: return &node.v.document.children;
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE: return &node.v.element.children;
    default: return nullptr;
    }
}

std::string whyNotParsed(std::string_view html, std::size_t largest,
                         const std::function<void(const GumboNode& document)>& readParse) {
    if (html.size() > largest) return "it is too long";
    if (startTagsIn(html) > mostNodes) return "it has too many tags";

    const auto arena = std::make_unique<ParseArena>();
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = &ParseArena::allocate;
    options.deallocator = &ParseArena::release;
    options.userdata = arena.get();
    switch (setjmp(arena->givenUp)) {
    case 0: break;
    case ParseArena::stopped: throw LayoutStopped{};
    case ParseArena::outOfMemory: throw std::bad_alloc();
    default: return "parsing it takes too much memory";
    }
    // The arena frees the tree at once.
    const GumboOutput* parsed = gumbo_parse_with_options(&options, html.data(), html.size());
    std::string whyNot = whyNotTree(*parsed->document);
    if (whyNot.empty() && readParse) readParse(*parsed->document);
    return whyNot;
}

} // namespace engine
