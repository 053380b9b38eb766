#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine::css {

// A list of media queries as it holds for the view, which is a light one: the queries that cannot hold for it are
// left out, and what the colour scheme asks of the others, which it grants, too. Nothing when no query holds.
std::optional<std::string> lightMedia(std::string_view queries);

// Given a rule's selectors ("" for an at-rule such as @font-face) and its declarations, what it is to declare.
using RuleRewriter = std::function<std::string(std::string_view selectors, std::string_view declarations)>;

// The style sheet, comments aside, with the declarations of each rule as `rewrite` has them, those in blocks such
// as @media too. The blocks of media that cannot hold for a light view are left out, without a call, and so are
// blocks nested too deep for any real sheet.
std::string rewrittenSheet(std::string_view sheet, const RuleRewriter& rewrite);

// Given a rule's selectors and its declarations, the rules that take its place, with their selectors and braces. For
// an at-rule such as @font-face, the selectors are "" and its prelude is written before what this gives.
using RuleWriter = std::function<std::string(std::string_view selectors, std::string_view declarations)>;

// The style sheet as rewrittenSheet has it, with each rule as `write` has it.
std::string rewrittenRules(std::string_view sheet, const RuleWriter& write);

} // namespace engine::css
