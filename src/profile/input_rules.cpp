#include "profile/input_rules.h"

#include "engine/strings.h"

#include <algorithm>
#include <regex>

namespace {

// No mail server takes a longer address, and the matcher needs stack for every character.
constexpr std::size_t longestEmailAddress = 254;

bool isLowerCase(char c) {
    return c >= 'a' && c <= 'z';
}

bool isCodeCharacter(char c) {
    return isLowerCase(c) || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

bool isBlank(std::string_view name) {
    return name.find_first_not_of(' ') == std::string_view::npos;
}

std::string withoutLineFeed(std::string_view name) {
    const std::size_t lineFeed = name.find('\n');
    if (lineFeed == 0) return "";
    std::string kept(name);
    if (lineFeed == std::string_view::npos) return kept;
    const std::size_t before = engine::countCharacters(name.substr(0, lineFeed));
    return kept.erase(lineFeed, engine::firstCharacters(name.substr(lineFeed), before).size());
}

bool isEmailAddress(const std::string& text) {
    static const std::regex pattern(R"(([0-9A-Za-z\-_\.]+)@([0-9a-z]+\.[a-z]{2,3}(\.[a-z]{2})?))");
    return text.size() <= longestEmailAddress && std::regex_match(text, pattern);
}

std::string_view leadingCodeCharacters(std::string_view text) {
    return {text.begin(), std::ranges::find_if_not(text, isCodeCharacter)};
}

std::string asciiUpperCase(std::string text) {
    for (char& c : text) {
        if (isLowerCase(c)) c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}
