/*
 * Holds back the blocks that mention custom properties until resolve() runs, then declares what
 * they and the style attribute set and hands them on with the references substituted. The parent
 * must be resolved first and must outlive the element, because `budget` and `visible` are borrowed
 * from it.
 */
#include "engine/html/styles/element_variables.h"

#include "engine/html/read/bounds.h"
#include "engine/html/styles/declarations.h"

namespace engine {
namespace {

bool mentionsCustomProperties(std::string_view text) {
    return text.find("--") != text.npos || css::refersToVariables(text);
}

} // namespace

void ElementVariables::add(const std::string& block, const std::string& baseUrl, const Add& add) {
    if (!resolved && (!waiting.empty() || mentionsCustomProperties(block))) {
        waiting.push_back({block, baseUrl});
    } else if (resolved && mentionsCustomProperties(block)) {
        // resolve() has set `budget` by now, so even an element with no declarations in scope can
        // substitute against an empty set.
        const css::Variables none(*budget);
        add(css::resolvedDeclarations(block, visible ? *visible : none), baseUrl);
    } else {
        add(block, baseUrl);
    }
}

void ElementVariables::resolve(const ElementVariables* around, const char* styleAttribute, const Add& add) {
    if (resolved) return;
    resolved = true;
    if (around && around->budget) {
        budget = around->budget;
        visible = around->visible;
    } else {
        pageBudget = std::make_unique<css::SubstitutionBudget>(mostSubstituted);
        budget = pageBudget.get();
    }
    const bool attributeRefers = styleAttribute && mentionsCustomProperties(styleAttribute);
    if (waiting.empty() && !attributeRefers) return;

    // The cascade has put the blocks in order; the attribute comes last.
    own = std::make_unique<css::Variables>(*budget, visible);
    // Every declaration goes in before anything is substituted, so a var() in the first block sees
    // a value that the last one declares.
    for (const Waiting& each : waiting)
        css::declareCustomProperties(each.block, *own);
    if (attributeRefers) css::declareCustomProperties(styleAttribute, *own);
    const css::Variables& scope = *own;
    for (const Waiting& each : waiting)
        add(css::resolvedDeclarations(each.block, scope), each.baseUrl);
    if (attributeRefers) attribute = css::resolvedDeclarations(styleAttribute, scope);
    waiting = {};
    // Without declarations of its own, the element goes on pointing at those around it.
    if (own->declaresAny()) {
        visible = own.get();
    } else {
        own.reset();
    }
}

const char* ElementVariables::styleAttribute(const char* written) const {
    return attribute ? attribute->c_str() : written;
}

} // namespace engine
