#include "engine/html/cost/style_cost.h"

#include <string>

namespace engine {
namespace {

// Far more than any page can take; the sums stop growing there.
constexpr double beyondAnyBudget = 1e18;

std::string withoutComments(std::string_view css) {
    std::string kept;
    for (std::size_t at = 0; at < css.size();) {
        const std::size_t opens = css.find("/*", at);
        kept += css.substr(at, opens - at);
        if (opens == css.npos) break;
        const std::size_t closes = css.find("*/", opens + 2);
        at = closes == css.npos ? css.size() : closes + 2;
    }
    return kept;
}

// The selector lists of the rules, those in @media blocks too, and not the preludes of the at-rules themselves.
std::vector<std::string_view> selectorLists(std::string_view css) {
    std::vector<std::string_view> lists;
    std::size_t start = 0;
    for (std::size_t at = 0; at < css.size(); ++at) {
        if (css[at] == '{') {
            const std::string_view prelude = css.substr(start, at - start);
            if (prelude.find('@') == prelude.npos) lists.push_back(prelude);
        }
        if (css[at] == '{' || css[at] == '}' || css[at] == ';') start = at + 1;
    }
    return lists;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// The combinators that make matching search: descendant and general sibling. A child or next-sibling combinator
// leads to one element only.
int searchingCombinators(std::string_view selector) {
    enum class Joint { None, Searching, Direct };
    int count = 0;
    int nesting = 0;
    bool seenPart = false;
    Joint joint = Joint::None;
    for (const char c : selector) {
        if (nesting > 0) {
            nesting += (c == '(' || c == '[') ? 1 : (c == ')' || c == ']') ? -1 : 0;
        } else if (isSpace(c)) {
            if (seenPart && joint == Joint::None) joint = Joint::Searching;
        } else if (c == '>' || c == '+') {
            joint = Joint::Direct;
        } else if (c == '~') {
            joint = Joint::Searching;
        } else {
            if (seenPart && joint == Joint::Searching) ++count;
            if (c == '(' || c == '[') ++nesting;
            seenPart = true;
            joint = Joint::None;
        }
    }
    return count;
}

// The bytes that the library reads to try the selector's pseudo-classes on an element: each argument, and again each
// that it holds. One left open the library leaves unread.
double argumentBytes(std::string_view selector) {
    double bytes = 0;
    std::vector<std::size_t> opened;
    for (std::size_t at = 0; at < selector.size(); ++at) {
        if (selector[at] == '(') opened.push_back(at);
        if (selector[at] == ')' && !opened.empty()) {
            bytes += static_cast<double>(at - opened.back());
            opened.pop_back();
        }
    }
    return bytes;
}

// The ways of choosing `chosen` of `from` ancestors: how many the search may try for one element.
double ways(long long from, int chosen) {
    double result = 1;
    for (int step = 0; step < chosen && result < beyondAnyBudget; ++step)
        result = result * static_cast<double>(from - step) / (step + 1);
    return result < 0 ? 0 : result;
}

} // namespace

double matchingSteps(std::string_view styleSheet, const std::vector<long long>& elementsAtDepth) {
    // The library makes a selector of each part of an argument as it reads it: a step for each byte or two.
    constexpr double argumentBytesPerStep = 2;
    const std::string css = withoutComments(styleSheet);
    double elements = 0;
    for (const long long atDepth : elementsAtDepth)
        elements += static_cast<double>(atDepth);
    double steps = 0;
    for (const std::string_view list : selectorLists(css)) {
        for (std::size_t start = 0; start <= list.size() && steps < beyondAnyBudget;) {
            const std::size_t end = std::min(list.find(',', start), list.size());
            const std::string_view selector = list.substr(start, end - start);
            const int combinators = searchingCombinators(selector);
            for (std::size_t depth = 0; depth < elementsAtDepth.size(); ++depth)
                steps += static_cast<double>(elementsAtDepth[depth]) * ways(static_cast<long long>(depth), combinators);
            steps += elements * argumentBytes(selector) / argumentBytesPerStep;
            start = end + 1;
        }
    }
    return steps;
}

} // namespace engine
