/*
 * Decides whether one selector names the root, the body or something else, by testing it against
 * the facts of those two elements. levelOf has descendingCompounds cut the selector at its
 * combinators, and matchesCompound tests a piece, turning to matchesAttribute for what stands in
 * square brackets. Whatever these functions do not recognise fails to match, so an unfamiliar
 * selector ends as Level::Other. A selector list has to be split beforehand, since a comma makes
 * its compound fail.
 */
#include "engine/html/styles/selectors.h"

#include "engine/html/cost/stop.h"
#include "engine/html/styles/scan.h"

namespace engine::css {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

std::string_view unquoted(std::string_view text) {
    text = trimmed(text);
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        return text.substr(1, text.size() - 2);
    return text;
}

bool hasWord(std::string_view words, std::string_view word) {
    for (std::size_t at = 0; at < words.size();) {
        while (at < words.size() && isSpace(words[at]))
            ++at;
        std::size_t end = at;
        while (end < words.size() && !isSpace(words[end]))
            ++end;
        // Words are compared whole and with case. Without `end > at`, trailing space would count
        // as an empty word, which an empty `word` would match.
        if (end > at && words.substr(at, end - at) == word) return true;
        at = end;
    }
    return false;
}

// An attribute selector, without its brackets.
bool matchesAttribute(std::string_view test, const ElementFacts& element) {
    const std::size_t operation = test.find_first_of("=~^$*|");
    std::string name(trimmed(test.substr(0, operation)));
    for (char& c : name)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    const std::string* value = element.attribute(name);
    if (!value || operation == test.npos) return value != nullptr;
    const char kind = test[operation];
    const std::size_t equals = test.find('=', operation);
    // In `lang|=en` the operator is at 4 and the `=` at 5. An operator character with no `=` right
    // after it, as in `a~b=c`, fails the test.
    if (equals == test.npos || (kind != '=' && equals != operation + 1)) return false;
    const std::string_view wanted = unquoted(test.substr(equals + 1));
    switch (kind) {
    case '=': return *value == wanted;
    case '~': return hasWord(*value, wanted);
    // Any text starts with, ends with and contains the empty string, so without this check
    // `[class^=""]` would match whenever the attribute is there.
    case '^': return !wanted.empty() && value->starts_with(wanted);
    case '$': return !wanted.empty() && value->ends_with(wanted);
    case '*': return !wanted.empty() && value->find(wanted) != value->npos;
    // `en` matches `en` and `en-GB`, but not `english`.
    case '|': return *value == wanted || value->starts_with(std::string(wanted) + "-");
    default: return false;
    }
}

std::string_view nameAt(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && isNameCharacter(text[end]))
        ++end;
    return text.substr(at, end - at);
}

bool matchesCompound(std::string_view compound, const ElementFacts& element, bool isRoot) {
    std::size_t at = 0;
    if (compound.starts_with('*')) {
        at = 1;
    } else if (const std::string_view tag = nameAt(compound, 0); !tag.empty()) {
        if (!sameLetters(tag, element.tag)) return false;
        at = tag.size();
    }
    while (at < compound.size()) {
        const char kind = compound[at];
        if (kind == '[') {
            if (!matchesAttribute(insideGroup(compound, at), element)) return false;
            at = pastGroup(compound, at);
            continue;
        }
        const std::string_view name = nameAt(compound, at + 1);
        if (name.empty()) return false;
        const std::string* id = element.attribute("id");
        const std::string* classes = element.attribute("class");
        if (kind == '#' && !(id && *id == name)) return false;
        if (kind == '.' && !(classes && hasWord(*classes, name))) return false;
        // No pseudo-class but :root can match, and that one only when the caller says the element
        // is the root. A pseudo-element such as `::before` has already failed above, as no name
        // follows its first colon.
        if (kind == ':' && !(isRoot && sameLetters(name, "root"))) return false;
        if (kind != '#' && kind != '.' && kind != ':') return false;
        at += 1 + name.size();
    }
    return !compound.empty();
}

// The compounds of a selector whose combinators all descend; nothing for one with a sibling combinator.
std::vector<std::string_view> descendingCompounds(std::string_view selector) {
    std::vector<std::string_view> compounds;
    for (std::size_t at = 0; at < selector.size();) {
        if (isSpace(selector[at]) || selector[at] == '>') {
            ++at;
            continue;
        }
        // The empty list makes levelOf answer Other. The `~` of `[class~=a]` is not met here,
        // because pastGroup takes the brackets whole.
        if (selector[at] == '+' || selector[at] == '~') return {};
        std::size_t end = at;
        while (end < selector.size() && !isSpace(selector[end]) && selector[end] != '>' && selector[end] != '+' &&
               selector[end] != '~')
            end = pastGroup(selector, end);
        compounds.push_back(selector.substr(at, end - at));
        at = end;
    }
    return compounds;
}

} // namespace

// The pointer leads into this element's own list and holds only while that list is unchanged.
// Names are compared exactly, so callers pass them in lower case; of duplicates, the first counts.
const std::string* ElementFacts::attribute(std::string_view name) const {
    // An element may have thousands of attributes, and a style sheet ask for them thousands of times.
    LayoutStop::charge(static_cast<double>(attributes.size()) / 50);
    for (const auto& [key, value] : attributes)
        if (key == name) return &value;
    return nullptr;
}

Level levelOf(std::string_view selector, const ElementFacts& root, const ElementFacts& body) {
    const std::vector<std::string_view> compounds = descendingCompounds(selector);
    // The root is tried first, so a lone `*`, which fits both elements, gives Root.
    if (compounds.size() == 1 && matchesCompound(compounds[0], root, true)) return Level::Root;
    const bool belowRoot =
        compounds.size() == 1 || (compounds.size() == 2 && matchesCompound(compounds[0], root, true));
    // `html > body.dark` gives two compounds, the first matching the root and the second the body.
    // An empty list leaves `belowRoot` false, which keeps back() from being called on it.
    if (belowRoot && matchesCompound(compounds.back(), body, false)) return Level::Body;
    return Level::Other;
}

} // namespace engine::css
