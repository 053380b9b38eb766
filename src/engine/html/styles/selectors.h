#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::css {

// What the rewrite knows of the html or the body element: its tag and its attributes, names in lower case.
struct ElementFacts {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;

    const std::string* attribute(std::string_view name) const;
};

// The element whose custom properties a rule declares for all that it holds.
enum class Level { Other, Root, Body };

// Which of the root and the body a selector names, or `Other` for one that names neither or whose parts the
// rewrite does not match itself: it matches type, id, class and attribute selectors and :root, alone or in a body
// below an html, and reads anything else as naming another element.
Level levelOf(std::string_view selector, const ElementFacts& root, const ElementFacts& body);

} // namespace engine::css
