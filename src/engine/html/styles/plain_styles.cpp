#include "engine/html/styles/plain_styles.h"

#include "engine/html/cost/stop.h"
#include "engine/html/read/bounds.h"
#include "engine/html/styles/declarations.h"
#include "engine/html/styles/scan.h"
#include "engine/html/styles/selectors.h"
#include "engine/html/styles/sheet.h"

#include <gumbo.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {
namespace {

using css::Level;

// A stretch of the page's bytes and what takes its place.
struct Edit {
    std::size_t start = 0;
    std::size_t end = 0;
    std::string text{};
};

struct StyleSheet {
    std::size_t start = 0;
    std::size_t end = 0;
    // False for one whose media cannot hold for a light view.
    bool applies = true;
};

struct StyleAttribute {
    std::size_t start = 0;
    std::size_t end = 0;
    std::string value;
    Level level = Level::Other;
};

// All that the page styles itself with, in the order of its source.
struct PageStyles {
    std::vector<StyleSheet> sheets;
    std::vector<StyleAttribute> attributes;
    css::ElementFacts root, body;
};

css::ElementFacts factsOf(const GumboElement& element) {
    css::ElementFacts facts{element.tag == GUMBO_TAG_HTML ? "html" : "body", {}};
    for (unsigned index = 0; index < element.attributes.length; ++index) {
        const auto& attribute = *static_cast<const GumboAttribute*>(element.attributes.data[index]);
        facts.attributes.emplace_back(attribute.name, attribute.value);
    }
    return facts;
}

class StyleFinder {
public:
    explicit StyleFinder(std::string_view html) : html(html) {}

    // Without recursion, since the tree may be as deep as its tags allow.
    PageStyles find(const GumboNode& document) {
        std::vector<const GumboNode*> toVisit{&document};
        while (!toVisit.empty()) {
            const GumboNode& node = *toVisit.back();
            toVisit.pop_back();
            if (node.type == GUMBO_NODE_ELEMENT) visit(node.v.element);
            if (const GumboVector* children = childrenOf(node))
                for (unsigned index = children->length; index-- > 0;)
                    toVisit.push_back(static_cast<const GumboNode*>(children->data[index]));
        }
        return std::move(found);
    }

private:
    // Where a piece of the parse lies in the page, or npos for one that the parser made of its own.
    std::size_t offsetOf(const GumboStringPiece& piece) const {
        if (piece.length == 0 || piece.data < html.data() || piece.data + piece.length > html.data() + html.size())
            return html.npos;
        return static_cast<std::size_t>(piece.data - html.data());
    }

    void visit(const GumboElement& element) {
        if (element.tag == GUMBO_TAG_HTML) found.root = factsOf(element);
        if (element.tag == GUMBO_TAG_BODY) found.body = factsOf(element);
        const Level level = element.tag == GUMBO_TAG_HTML   ? Level::Root
                            : element.tag == GUMBO_TAG_BODY ? Level::Body
                                                            : Level::Other;
        if (const GumboAttribute* style = gumbo_get_attribute(&element.attributes, "style")) {
            const std::size_t start = offsetOf(style->original_value);
            if (start != html.npos)
                found.attributes.push_back({start, start + style->original_value.length, style->value, level});
        }
        if (element.tag == GUMBO_TAG_STYLE) sheet(element);
    }

    void sheet(const GumboElement& style) {
        const GumboAttribute* media = gumbo_get_attribute(&style.attributes, "media");
        StyleSheet sheet{html.npos, html.npos, !media || css::lightMedia(media->value).has_value()};
        for (unsigned index = 0; index < style.children.length; ++index) {
            const auto& child = *static_cast<const GumboNode*>(style.children.data[index]);
            if (child.type != GUMBO_NODE_TEXT && child.type != GUMBO_NODE_WHITESPACE) continue;
            const std::size_t start = offsetOf(child.v.text.original_text);
            if (start == html.npos) continue;
            sheet.start = std::min(sheet.start, start);
            sheet.end = sheet.end == html.npos ? start + child.v.text.original_text.length
                                               : std::max(sheet.end, start + child.v.text.original_text.length);
        }
        if (sheet.start != html.npos) found.sheets.push_back(sheet);
    }

    std::string_view html;
    PageStyles found;
};

// The level whose custom properties the rule's declarations see, for a rule of the page's sheets.
Level levelOf(std::string_view selectors, const PageStyles& styles) {
    bool onlyRoot = !selectors.empty();
    for (const std::string_view selector : css::splitOutside(selectors, ','))
        onlyRoot = onlyRoot && css::levelOf(css::trimmed(selector), styles.root, styles.body) == Level::Root;
    return onlyRoot ? Level::Root : Level::Other;
}

// Whether the selector names a generated box, which the library makes of a class of its own: the custom
// properties of its rules are resolved here, since only the page's elements resolve them (styles/element_variables.h).
bool namesGeneratedBox(std::string_view selector) {
    for (const std::string_view box : {":before", ":after"}) {
        for (std::size_t at = 0; at + box.size() <= selector.size(); ++at)
            if (css::startsWithLetters(selector.substr(at), box)) return true;
    }
    return false;
}

// The selectors of the list that name elements, and those that name generated boxes.
std::pair<std::string, std::string> elementsAndBoxes(std::string_view selectors) {
    std::string elements, boxes;
    for (const std::string_view selector : css::splitOutside(selectors, ',')) {
        std::string& into = namesGeneratedBox(selector) ? boxes : elements;
        into += (into.empty() ? "" : ",") + std::string(css::trimmed(selector));
    }
    return {elements, boxes};
}

// Keeps the sheet within its element: what a value brings in must not close it.
std::string withinStyleElement(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t closing = std::min(text.find("</", at), text.size());
        kept += text.substr(at, closing - at);
        if (closing < text.size()) kept += "<\\/";
        at = closing + 2;
    }
    return kept;
}

// The library keeps a copy of a rule's declarations for each selector of its list: a long list given a long block
// costs their product, in memory as much as in time, which is charged before the library pays it: a step for each
// few bytes copied, more than the copying takes, so that the budget stops at some tens of megabytes of copies, about
// what the layout of a long page takes.
void chargeCopies(std::string_view selectors, std::size_t declarationBytes) {
    constexpr double copiedBytesPerStep = 16;
    const auto copies = static_cast<double>(css::splitOutside(selectors, ',').size());
    LayoutStop::charge(copies * static_cast<double>(declarationBytes) / copiedBytesPerStep);
}

std::string quotedAttribute(std::string_view value) {
    std::string quoted = "\"";
    for (const char c : value)
        quoted += c == '"' ? "&quot;" : c == '&' ? "&amp;" : std::string(1, c);
    return quoted + "\"";
}

// Declares the custom properties that the page's sheets and style attributes give the root and the body, and
// answers the names that other elements declare too: what refers to them is left for the elements to resolve.
css::Names declareVariables(std::string_view html, const PageStyles& styles, css::Variables& root,
                            css::Variables& body) {
    const auto sheetOf = [&](const StyleSheet& sheet) { return html.substr(sheet.start, sheet.end - sheet.start); };
    const auto variablesAt = [&](Level level) -> css::Variables& { return level == Level::Root ? root : body; };
    css::Names deferred;
    for (const StyleSheet& sheet : styles.sheets) {
        if (!sheet.applies) continue;
        css::rewrittenSheet(sheetOf(sheet), [&](std::string_view selectors, std::string_view declarations) {
            // The declarations are the same for each selector of the list, so they are read once for each level
            // that the list names, however long it is.
            bool atRoot = false, atBody = false, atOthers = false;
            for (const std::string_view selector : css::splitOutside(selectors, ',')) {
                const Level level = css::levelOf(css::trimmed(selector), styles.root, styles.body);
                atRoot = atRoot || level == Level::Root;
                atBody = atBody || level == Level::Body;
                atOthers = atOthers || (level == Level::Other && !namesGeneratedBox(selector));
            }
            if (atRoot) css::declareCustomProperties(declarations, root);
            if (atBody) css::declareCustomProperties(declarations, body);
            if (atOthers) css::addDeclaredNames(declarations, deferred);
            return std::string();
        });
    }
    // An element's own style comes after all sheets.
    for (const StyleAttribute& attribute : styles.attributes) {
        if (attribute.level != Level::Other)
            css::declareCustomProperties(attribute.value, variablesAt(attribute.level));
        if (attribute.level == Level::Other) css::addDeclaredNames(attribute.value, deferred);
    }
    return deferred;
}

// The page with each edit's bytes in place of those that it stands for. An element that the parser copies shares
// its attributes' bytes with the one that it copied, so an edit within one before it is passed over.
std::string withEdits(std::string_view html, std::vector<Edit> edits) {
    std::ranges::sort(edits, {}, &Edit::start);
    std::string page;
    std::size_t at = 0;
    for (const Edit& edit : edits) {
        if (edit.start < at) continue;
        page += html.substr(at, edit.start - at);
        page += edit.text;
        at = edit.end;
    }
    return page + std::string(html.substr(at));
}

} // namespace

std::string pageWithPlainStyles(std::string_view html, const GumboNode& document, std::size_t substitutionBudget) {
    const PageStyles styles = StyleFinder(html).find(document);
    const auto sheetOf = [&](const StyleSheet& sheet) { return html.substr(sheet.start, sheet.end - sheet.start); };

    css::SubstitutionBudget budget(substitutionBudget);
    css::Variables root(budget);
    css::Variables body(budget, &root);
    const auto variablesAt = [&](Level level) -> css::Variables& { return level == Level::Root ? root : body; };
    // The names that other elements declare too: what refers to them is left for the elements to resolve.
    const css::Names deferred = declareVariables(html, styles, root, body);
    const css::Names* leftToElements = deferred.empty() ? nullptr : &deferred;

    const auto plainRule = [&](std::string_view selectors, std::string_view block) {
        if (selectors.empty() || !leftToElements)
            return std::string(selectors) + "{" +
                   css::rewrittenDeclarations(block, variablesAt(levelOf(selectors, styles)), budget) + "}";
        const auto [elements, boxes] = elementsAndBoxes(selectors);
        std::string rule;
        if (!elements.empty())
            rule += elements + "{" +
                    css::rewrittenDeclarations(block, variablesAt(levelOf(elements, styles)), budget, leftToElements) +
                    "}";
        if (!boxes.empty())
            rule += boxes + "{" + css::rewrittenDeclarations(block, variablesAt(levelOf(boxes, styles)), budget) + "}";
        return rule;
    };
    const auto rewrittenRule = [&](std::string_view selectors, std::string_view block) {
        std::string rule = plainRule(selectors, block);
        chargeCopies(selectors, rule.size() - std::min(rule.size(), selectors.size()));
        return rule;
    };
    std::vector<Edit> edits;
    for (const StyleSheet& sheet : styles.sheets) {
        std::string rewritten;
        if (sheet.applies) rewritten = css::rewrittenRules(sheetOf(sheet), rewrittenRule);
        edits.push_back({sheet.start, sheet.end, withinStyleElement(rewritten)});
    }
    for (const StyleAttribute& attribute : styles.attributes) {
        const Level level = attribute.level == Level::Root ? Level::Root : Level::Other;
        const std::string rewritten =
            css::rewrittenDeclarations(attribute.value, variablesAt(level), budget, leftToElements);
        edits.push_back({attribute.start, attribute.end, quotedAttribute(rewritten)});
    }

    return withEdits(html, std::move(edits));
}

} // namespace engine
