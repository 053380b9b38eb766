/*
 * Copies a style sheet rule by rule, letting a callback rewrite each rule and dropping media
 * blocks that a light view rules out. rewrittenSheet wraps its callback as a RuleWriter and hands
 * over to rewrittenRules, which strips the comments once and starts rewriteRules. That walks the
 * text, calls itself for blocks that hold rules, and appends everything to one string in source
 * order. For @media it asks lightMedia, which judges the queries one at a time through lightQuery.
 */
#include "engine/html/styles/sheet.h"

#include "engine/html/styles/scan.h"

#include <array>
#include <vector>

namespace engine::css {
namespace {

constexpr std::string_view colourScheme = "prefers-color-scheme";
// Real sheets nest a block or two, in @supports and @media.
constexpr int deepestBlock = 8;

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// The words and bracketed expressions of a media query, in order.
std::vector<std::string_view> partsOf(std::string_view query) {
    std::vector<std::string_view> parts;
    for (std::size_t at = 0; at < query.size();) {
        if (isSpace(query[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        if (query[at] == '(') {
            end = pastGroup(query, at);
        } else {
            // A word ends at `(` as well as at space, so `and(` gives `and` and then the bracket
            // as a part of its own.
            while (end < query.size() && !isSpace(query[end]) && query[end] != '(')
                end = pastGroup(query, end);
        }
        parts.push_back(query.substr(at, end - at));
        at = end;
    }
    return parts;
}

// Whether a light view has the feature that the expression asks for; nothing for a feature other than its scheme.
std::optional<bool> lightHas(std::string_view expression) {
    const std::string_view inside = insideGroup(expression, 0);
    // `(prefers-color-scheme: dark)` comes out false, while `(min-width: 600px)` gives nothing.
    // The two must stay apart: false rules the query out, nothing leaves the expression for the
    // layout library to judge.
    const std::size_t colon = inside.find(':');
    if (!sameLetters(trimmed(inside.substr(0, colon)), colourScheme)) return std::nullopt;
    // Asked without a value, the feature holds for any scheme.
    return colon == inside.npos || sameLetters(trimmed(inside.substr(colon + 1)), "light");
}

// The query as it holds for a light view, or nothing when it cannot hold.
std::optional<std::string> lightQuery(std::string_view query) {
    if (findWord(query, colourScheme) == query.npos) return std::string(query);
    std::string prefix;
    std::vector<std::string_view> terms;
    bool holds = true;
    for (const std::string_view part : partsOf(query)) {
        if (terms.empty() && prefix.empty() && (sameLetters(part, "not") || sameLetters(part, "only"))) {
            prefix = std::string(part) + " ";
        } else if (part.starts_with('(')) {
            const std::optional<bool> has = lightHas(part);
            if (!has) terms.push_back(part);
            // A single scheme that is not light settles it, whatever the other terms say; features
            // of other kinds count as true here.
            holds = holds && has.value_or(true);
        } else if (!sameLetters(part, "and")) {
            terms.push_back(part);
        }
    }
    const bool negated = sameLetters(prefix, "not ");
    // `not` applies to the query as a whole. `screen and (prefers-color-scheme: dark)` can never
    // hold, so it gives nothing, but with `not` in front it holds everywhere and becomes `all`.
    if (!holds) return negated ? std::optional<std::string>("all") : std::nullopt;
    std::string kept = prefix;
    for (const std::string_view term : terms)
        kept += (&term == terms.data() ? "" : " and ") + std::string(term);
    // When the scheme was all that was asked, something must still stand in its place:
    // `(prefers-color-scheme: light)` becomes `all`. With `not` before it, it becomes `not all`,
    // which the next line turns into nothing.
    if (terms.empty()) kept += "all";
    return kept == "not all" ? std::nullopt : std::optional(kept);
}

bool holdsRules(std::string_view atKeyword) {
    static constexpr std::array<std::string_view, 8> withRules = {"media",    "supports",      "layer", "container",
                                                                  "document", "-moz-document", "scope", "keyframes"};
    for (const std::string_view name : withRules)
        if (sameLetters(atKeyword, name)) return true;
    // This takes in the prefixed forms, such as `-webkit-keyframes`.
    return atKeyword.ends_with("keyframes");
}

void rewriteRules(std::string_view rules, const RuleWriter& write, int depth, std::string& into) {
    for (std::size_t at = 0; at < rules.size();) {
        if (isSpace(rules[at])) {
            ++at;
            continue;
        }
        // The marks that hid a sheet from browsers that knew no styles, as word processors still write them, are
        // no part of any rule at the top of a sheet.
        if (depth == 0 && (rules.substr(at).starts_with("<!--") || rules.substr(at).starts_with("-->"))) {
            at += rules[at] == '<' ? 4 : 3;
            continue;
        }
        // Only an at-rule can end at a semicolon, as @import does. For other rules a stray
        // semicolon is read as part of the prelude. Text with no block after it is dropped.
        const std::size_t stop = findOutside(rules, rules[at] == '@' ? "{;" : "{", at);
        if (stop == rules.npos) return;
        const std::string_view prelude = trimmed(rules.substr(at, stop - at));
        // `at` moves past the whole rule here, before any of the `continue`s below, so that each
        // of them goes on with the next rule.
        at = rules[stop] == ';' ? stop + 1 : pastGroup(rules, stop);
        if (rules[stop] == ';') {
            into += std::string(prelude) + ";";
            continue;
        }
        const std::string_view block = insideGroup(rules, stop);
        if (!prelude.starts_with('@')) {
            into += write(prelude, block);
            continue;
        }
        std::size_t nameEnd = 1;
        while (nameEnd < prelude.size() && isNameCharacter(prelude[nameEnd]))
            ++nameEnd;
        const std::string_view keyword = prelude.substr(1, nameEnd - 1);
        std::string head(prelude);
        if (sameLetters(keyword, "media")) {
            const auto media = lightMedia(prelude.substr(nameEnd));
            if (!media) continue;
            head = "@media " + *media;
        }
        if (!holdsRules(keyword)) {
            // The writer is given no selectors and answers with the braces and what they hold, so
            // the prelude goes in front: `@font-face` and then `{...}`.
            into += write("", block).insert(0, head);
        } else if (depth < deepestBlock) {
            // The top of the sheet is depth 0, so eight blocks may nest; a ninth is left out with
            // all it holds. This bounds the recursion, however deep the braces go.
            into += head + "{";
            rewriteRules(block, write, depth + 1, into);
            into += "}";
        }
    }
}

} // namespace

std::optional<std::string> lightMedia(std::string_view queries) {
    std::string kept;
    // `kept` cannot tell this by itself: an empty list is one empty query, which holds and adds no
    // text.
    bool anyHolds = false;
    for (const std::string_view query : splitOutside(queries, ',')) {
        if (const auto light = lightQuery(trimmed(query))) {
            kept += (anyHolds ? ", " : "") + *light;
            anyHolds = true;
        }
    }
    return anyHolds ? std::optional(kept) : std::nullopt;
}

std::string rewrittenSheet(std::string_view sheet, const RuleRewriter& rewrite) {
    return rewrittenRules(sheet, [&](std::string_view selectors, std::string_view declarations) {
        return std::string(selectors) + "{" + rewrite(selectors, declarations) + "}";
    });
}

std::string rewrittenRules(std::string_view sheet, const RuleWriter& write) {
    // The preludes and blocks given to `write` are views into this string, so a writer must not
    // keep them after the call.
    const std::string text = withoutComments(sheet);
    std::string rewritten;
    rewriteRules(text, write, 0, rewritten);
    return rewritten;
}

} // namespace engine::css
