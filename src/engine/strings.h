#pragma once

#include <string>
#include <string_view>

namespace engine {

// In all of these a character is a UTF-8 sequence; a byte that belongs to none counts as one of its own.
std::size_t countCharacters(std::string_view text);
std::string_view firstCharacters(std::string_view text, std::size_t count);
// The start of the character that the byte at `position` belongs to; the text's length from there on.
std::size_t characterStart(std::string_view text, std::size_t position);
// The text with a replacement mark for every byte that is not valid UTF-8.
std::string validUtf8(std::string_view text);

// Percent-encodes all but the bytes that are unreserved in an address.
std::string encodeForAddress(std::string_view text);
// Percent-encodes the bytes that `needsEncoding` picks.
std::string percentEncode(std::string_view text, bool (*needsEncoding)(unsigned char));

} // namespace engine
