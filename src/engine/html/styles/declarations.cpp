#include "engine/html/styles/declarations.h"

#include "engine/html/styles/gradients.h"
#include "engine/html/styles/lengths.h"
#include "engine/html/styles/scan.h"

#include <litehtml/litehtml.h>

#include <cctype>
#include <vector>

namespace engine::css {
namespace {

struct Declaration {
    std::string_view name;
    std::string_view value;
    bool important = false;
};

std::vector<Declaration> declarationsOf(std::string_view block) {
    std::vector<Declaration> declarations;
    for (const std::string_view text : splitOutside(block, ';')) {
        const std::size_t colon = findOutside(text, ":");
        if (colon == text.npos) continue;
        Declaration declaration{trimmed(text.substr(0, colon)), trimmed(text.substr(colon + 1))};
        const std::size_t bang = findOutside(declaration.value, "!");
        if (bang != declaration.value.npos && sameLetters(trimmed(declaration.value.substr(bang + 1)), "important")) {
            declaration.important = true;
            declaration.value = trimmed(declaration.value.substr(0, bang));
        }
        if (!declaration.name.empty()) declarations.push_back(declaration);
    }
    return declarations;
}

bool isCustom(std::string_view name) {
    return name.starts_with("--");
}

// The library reads only double quotes in generated text. A string that holds a double quote stays as it is,
// since the library reads no escapes either.
std::string doubleQuoted(std::string_view value) {
    std::string result;
    for (std::size_t at = 0; at < value.size();) {
        const std::size_t end = pastGroup(value, at);
        const std::string_view part = value.substr(at, end - at);
        if (part.size() >= 2 && part.front() == '\'' && part.back() == '\'' && part.find('"') == part.npos &&
            part.find('\\') == part.npos) {
            result += '"';
            result += part.substr(1, part.size() - 2);
            result += '"';
        } else {
            result += part;
        }
        at = end;
    }
    return result;
}

// The colour that a stop or a gradient's first part begins with, or "".
std::string colourOf(std::string_view part) {
    part = trimmed(part);
    const std::size_t end = std::min(part.size(), findOutside(part, " \t\n\r\f"));
    const std::string_view first = part.substr(0, end);
    return isColour(first) ? std::string(first) : "";
}

// Where the bracket of the first gradient in the value opens, or npos.
std::size_t findGradient(std::string_view value) {
    for (std::size_t at = 0; (at = value.find('(', at)) != value.npos; at = pastGroup(value, at)) {
        std::size_t name = at;
        while (name > 0 && isNameCharacter(value[name - 1]))
            --name;
        const std::string_view function = value.substr(name, at - name);
        if (function.size() >= 9 && sameLetters(function.substr(function.size() - 9), "-gradient")) return at;
    }
    return value.npos;
}

// The colour that the last layer of a background's value gives, outside its images, or "transparent".
std::string layerColour(std::string_view value) {
    const std::vector<std::string_view> layers = splitOutside(value, ',');
    std::string_view rest = layers.back();
    while (!(rest = trimmed(rest)).empty()) {
        const std::size_t end = std::min(rest.size(), findOutside(rest, " \t\n\r\f"));
        if (isColour(rest.substr(0, end))) return std::string(rest.substr(0, end));
        rest.remove_prefix(end);
    }
    return "transparent";
}

// The background that takes the place of one with gradients, or "" for one without. The painter draws the first
// gradient, and one that it cannot draw is filled with its first colour.
std::string plainBackground(std::string_view name, std::string_view value) {
    const bool shorthand = sameLetters(name, "background");
    if (!shorthand && !sameLetters(name, "background-image")) return "";
    if (findGradient(value) == value.npos) return "";
    const std::string image = gradientImage(value);
    if (image.empty()) {
        const std::string colour = firstGradientColour(value);
        // Browsers draw no colour of their own under a gradient.
        return "background-color:" + (colour.empty() ? "transparent" : colour);
    }
    return (shorthand ? "background-color:" + layerColour(value) + ";" : "") + "background-image:url(" + image + ")";
}

// The declaration as it was written.
std::string written(const Declaration& declaration) {
    return std::string(declaration.name) + ":" + std::string(declaration.value) +
           (declaration.important ? " !important;" : ";");
}

// The declaration in the plain CSS that the library reads, its custom properties holding what they hold in
// `variables`; "" when they hold nothing.
std::string plainDeclaration(const Declaration& declaration, const Variables& variables) {
    std::string value(declaration.value);
    if (refersToVariables(value)) {
        auto substituted = variables.substituted(value);
        if (!substituted) return "";
        value = std::move(*substituted);
    }
    std::string plain = plainBackground(declaration.name, value);
    if (plain.empty() && value.find('(') != value.npos) {
        std::string property(declaration.name);
        for (char& c : property)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::optional<std::string> checked = checkedMath(property, value);
        if (!checked) return "";
        value = std::move(*checked);
        const std::string_view ending = declaration.important ? " !important;" : ";";
        if (property == "font")
            if (std::optional<std::string> apart = fontWithMathApart(value, ending)) return std::move(*apart);
    }
    if (plain.empty()) {
        plain = std::string(declaration.name) + ":";
        plain += sameLetters(declaration.name, "content") ? doubleQuoted(value) : value;
    }
    return plain + (declaration.important ? " !important;" : ";");
}

} // namespace

std::string firstGradientColour(std::string_view value) {
    const std::size_t opens = findGradient(value);
    if (opens == value.npos) return "";
    for (const std::string_view part : splitOutside(insideGroup(value, opens), ',')) {
        std::string colour = colourOf(part);
        if (!colour.empty()) return colour;
    }
    return "";
}

void declareCustomProperties(std::string_view block, Variables& into) {
    for (const Declaration& declaration : declarationsOf(block))
        if (isCustom(declaration.name)) into.declare(declaration.name, declaration.value, declaration.important);
}

void addDeclaredNames(std::string_view block, Names& into) {
    for (const Declaration& declaration : declarationsOf(block))
        if (isCustom(declaration.name)) into.emplace(declaration.name);
}

bool refersToAny(std::string_view value, const Names& names) {
    for (const std::string_view name : namesReferredTo(value))
        if (names.contains(name)) return true;
    return false;
}

std::string rewrittenDeclarations(std::string_view block, const Variables& around, SubstitutionBudget& budget,
                                  const Names* deferred) {
    Variables own(budget, &around);
    declareCustomProperties(block, own);
    std::string rewritten;
    for (const Declaration& declaration : declarationsOf(block)) {
        if (deferred && (isCustom(declaration.name) || refersToAny(declaration.value, *deferred))) {
            rewritten += written(declaration);
        } else if (!isCustom(declaration.name)) {
            rewritten += plainDeclaration(declaration, own);
        }
    }
    return rewritten;
}

std::string resolvedDeclarations(std::string_view block, const Variables& scope) {
    std::string resolved;
    for (const Declaration& declaration : declarationsOf(block)) {
        if (isCustom(declaration.name)) continue;
        resolved += refersToVariables(declaration.value) ? plainDeclaration(declaration, scope) : written(declaration);
    }
    return resolved;
}

} // namespace engine::css
