#pragma once

#include "engine/html/styles/variables.h"

#include <litehtml/litehtml.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The custom properties of one element of a page, as browsers have them: those that its rules and its style
// attribute declare, over those of the elements around it, up to the root. The page's own preprocessing resolves what
// the root and the body declare (styles/plain_styles.h) and leaves the rest to the elements.
//
// A block of the element's rules that refers to them waits until the element is styled, when all of its blocks are
// known and the elements around it have been styled, and is then handed on with each var() resolved, so that the
// layout library reads no custom property and no var() itself. What resolving writes, for all the elements of a page
// together, stays within `mostSubstituted` (read/bounds.h).
class ElementVariables {
public:
    using Add = std::function<void(const std::string& block, const std::string& baseUrl)>;

    // Hands the block on to `add` at once or, until the element is styled, keeps it: a block that refers to custom
    // properties waits, and so does each after it, so that they keep their order.
    void add(const std::string& block, const std::string& baseUrl, const Add& add);

    // Resolves, once, the blocks that waited and the style attribute, and hands the blocks on in their order.
    // `around` is what the element's parent holds, or null for the root.
    void resolve(const ElementVariables* around, const char* styleAttribute, const Add& add);

    // The style attribute as the library is to read it: `written` itself unless it refers to custom properties.
    const char* styleAttribute(const char* written) const;

private:
    struct Waiting {
        std::string block;
        std::string baseUrl;
    };

    std::vector<Waiting> waiting;
    bool resolved = false;
    // The root's, which all the elements of its page spend.
    std::unique_ptr<css::SubstitutionBudget> pageBudget;
    css::SubstitutionBudget* budget = nullptr;
    // The element's own declarations, when it has any.
    std::unique_ptr<css::Variables> own;
    // The declarations that hold for the element: its own, or those of the nearest element around it that has any.
    const css::Variables* visible = nullptr;
    std::optional<std::string> attribute;
};

// What each element of a page (boxes/element.h) makes of the custom properties in its styles. Its children read it
// from their parent, which is styled before them.
struct VariablesHeld {
    ElementVariables variables;
};

inline const ElementVariables* variablesOf(const litehtml::element::ptr& element) {
    const auto* held = dynamic_cast<const VariablesHeld*>(element.get());
    return held ? &held->variables : nullptr;
}

} // namespace engine
