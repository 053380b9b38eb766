#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::css {

// Small steps over style text that keep to its structure: a quoted string, or a bracket with all that it holds, is
// passed over whole, so that a brace, semicolon or comma inside one is never taken for one of the text's own.

// The text without its comments.
std::string withoutComments(std::string_view text);

// Where the string or bracket that opens at `at` ends, one past its close, or the end of the text when it is not
// closed. Any other character is passed over alone.
std::size_t pastGroup(std::string_view text, std::size_t at);

// What the bracket that opens at `at` holds, up to its close or the end of the text.
std::string_view insideGroup(std::string_view text, std::size_t at);

// The first of `characters` at `from` or after that lies outside strings and brackets; npos if there is none.
std::size_t findOutside(std::string_view text, std::string_view characters, std::size_t from = 0);

// The parts between the separators that lie outside strings and brackets.
std::vector<std::string_view> splitOutside(std::string_view text, char separator);

std::string_view trimmed(std::string_view text);
bool sameLetters(std::string_view a, std::string_view b);
bool startsWithLetters(std::string_view text, std::string_view start);
// Where `word` begins, case aside, at `from` or after and not inside a longer name; npos if nowhere.
std::size_t findWord(std::string_view text, std::string_view word, std::size_t from = 0);
bool isNameCharacter(char c);

} // namespace engine::css
