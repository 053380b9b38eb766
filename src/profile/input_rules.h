#pragma once

#include <string>
#include <string_view>

// What the forms accept of the player's typing.

// Empty, or nothing but spaces; a tab is not blank.
bool isBlank(std::string_view name);
// Drops the first line feed and what follows it, up to as many characters as stood before it. A text that starts
// with a line feed is dropped whole.
std::string withoutLineFeed(std::string_view name);

bool isEmailAddress(const std::string& text);

// The ASCII letters and digits that the text starts with.
std::string_view leadingCodeCharacters(std::string_view text);
std::string asciiUpperCase(std::string text);
