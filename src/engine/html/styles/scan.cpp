/*
 * Steps through style text by single characters or by whole groups, a group being a string or a
 * bracket with all it holds. groupEnd finds where a group ends, and pastGroup, insideGroup,
 * findOutside and splitOutside rest on it. The views they return point into the caller's text,
 * which has to outlive them. pastGroup, findOutside, findWord and withoutComments charge
 * LayoutStop for the characters they cover.
 */
#include "engine/html/styles/scan.h"

#include "engine/html/cost/stop.h"

#include <algorithm>

namespace engine::css {
namespace {

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

char closerOf(char c) {
    switch (c) {
    case '(': return ')';
    case '[': return ']';
    case '{': return '}';
    default: return 0;
    }
}

// One past the string that opens at `at`. A backslash keeps the next character in the string.
std::size_t pastString(std::string_view text, std::size_t at) {
    // `at` has to index the quote itself, since the character there is the one that will close the
    // string. A bare newline ends the string too, so a forgotten quote swallows one line and not
    // the rest of the sheet.
    const char quote = text[at];
    for (++at; at < text.size(); ++at) {
        if (text[at] == '\\') {
            ++at;
        } else if (text[at] == quote || text[at] == '\n') {
            return at + 1;
        }
    }
    return text.size();
}

// Without recursion, since brackets may nest as deep as the text is long.
std::size_t groupEnd(std::string_view text, std::size_t at) {
    if (text[at] == '"' || text[at] == '\'') return pastString(text, at);
    if (!closerOf(text[at])) return at + 1;
    std::string closers(1, closerOf(text[at]));
    // `closers` is a stack of the brackets still open, innermost last. Only the innermost can
    // close, so in `(a]b)` the `]` passes as plain text and the group ends after the `)`.
    for (++at; at < text.size() && !closers.empty(); ++at) {
        const char c = text[at];
        if (c == '"' || c == '\'') {
            at = pastString(text, at) - 1;
        } else if (c == '\\') {
            ++at;
        } else if (closerOf(c)) {
            closers += closerOf(c);
        } else if (c == closers.back()) {
            closers.pop_back();
        }
    }
    // A backslash as the last character carries `at` one past the end of the text, so it is
    // brought back.
    return std::min(at, text.size());
}

} // namespace

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

std::string withoutComments(std::string_view text) {
    LayoutStop::chargeScanned(text.size());
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == '"' || text[at] == '\'') {
            const std::size_t end = pastString(text, at);
            kept += text.substr(at, end - at);
            at = end;
        } else if (text.substr(at, 2) == "/*") {
            const std::size_t closes = text.find("*/", at + 2);
            at = closes == text.npos ? text.size() : closes + 2;
            kept += ' ';
        } else {
            kept += text[at++];
        }
    }
    return kept;
}

std::size_t pastGroup(std::string_view text, std::size_t at) {
    const std::size_t end = groupEnd(text, at);
    LayoutStop::chargeScanned(end - at);
    return end;
}

std::string_view insideGroup(std::string_view text, std::size_t at) {
    const std::size_t end = pastGroup(text, at);
    // An unclosed bracket has no close to leave off: `(ab)` and `(ab` both give `ab`.
    const bool closed = end - at >= 2 && text[end - 1] == closerOf(text[at]);
    return text.substr(at + 1, end - at - 1 - (closed ? 1 : 0));
}

std::size_t findOutside(std::string_view text, std::string_view characters, std::size_t from) {
    // A character is tested before its group is stepped over, so a search for `{` stops at the
    // brace that opens a block. groupEnd is called rather than pastGroup so that the span is
    // charged once, below.
    std::size_t at = from;
    while (at < text.size() && characters.find(text[at]) == characters.npos)
        at = groupEnd(text, at);
    LayoutStop::chargeScanned(std::min(at, text.size()) - std::min(from, text.size()));
    return at < text.size() ? at : text.npos;
}

std::vector<std::string_view> splitOutside(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = findOutside(text, std::string_view(&separator, 1), start)) != text.npos;
         start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool sameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t at = 0; at < a.size(); ++at)
        if (lower(a[at]) != lower(b[at])) return false;
    return true;
}

bool startsWithLetters(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && sameLetters(text.substr(0, start.size()), start);
}

// Only the character before a match is checked, so `var(` is not found in `--myvar(`, but a word
// may run on after its end. Strings and brackets are searched as well.
std::size_t findWord(std::string_view text, std::string_view word, std::size_t from) {
    std::size_t at = from;
    while (at + word.size() <= text.size() &&
           !(startsWithLetters(text.substr(at), word) && (at == 0 || !isNameCharacter(text[at - 1]))))
        ++at;
    LayoutStop::chargeScanned(std::min(at, text.size()) - std::min(from, text.size()));
    return at + word.size() <= text.size() ? at : text.npos;
}

} // namespace engine::css
