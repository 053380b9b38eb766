/*
 * Counting, cutting and repairing text share one stepping helper, which moves past a whole valid
 * UTF-8 sequence or past a single broken byte, so they agree on where characters lie and their
 * walks always advance. Percent-encoding works on bare bytes instead, with a predicate choosing
 * which to escape.
 */
#include "engine/strings.h"

#include <algorithm>
#include <glib.h>

namespace engine {
namespace {

constexpr std::size_t longestSequence = 4;

// The length of the UTF-8 sequence at `position`; 0 when there is no valid one.
std::size_t sequenceLength(std::string_view text, std::size_t position) {
    const auto lead = static_cast<unsigned char>(text[position]);
    if (lead < 0x80) return 1;
    // A stray continuation byte also gets length 2 here and fails the validation below, where the
    // size check keeps a truncated sequence from being read past the end.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    return position + length <= text.size() && g_utf8_validate_len(&text[position], length, nullptr) ? length : 0;
}

std::size_t nextCharacter(std::string_view text, std::size_t position) {
    return position + std::max<std::size_t>(1, sequenceLength(text, position));
}

} // namespace

std::size_t countCharacters(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t position = 0; position < text.size(); position = nextCharacter(text, position))
        ++count;
    return count;
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (; count > 0 && end < text.size(); --count)
        end = nextCharacter(text, end);
    return text.substr(0, end);
}

std::size_t characterStart(std::string_view text, std::size_t position) {
    if (position >= text.size()) return text.size();
    // A sequence that starts `back` bytes earlier covers `position` only if it is longer than
    // `back`. In the bytes C3 A9, position 1 looks back one byte, finds length 2 and returns 0.
    for (std::size_t back = 1; back < longestSequence && back <= position; ++back) {
        if (sequenceLength(text, position - back) > back) return position - back;
    }
    return position;
}

std::string validUtf8(std::string_view text) {
    std::string valid;
    for (std::size_t position = 0; position < text.size(); position = nextCharacter(text, position)) {
        const std::size_t length = sequenceLength(text, position);
        valid += length > 0 ? text.substr(position, length) : "\uFFFD";
    }
    return valid;
}

std::string percentEncode(std::string_view text, bool (*needsEncoding)(unsigned char)) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string encoded;
    // The bytes must be unsigned to index the digits: 0xE9 gives 14 and 9, hence %E9.
    for (const unsigned char byte : text) {
        if (needsEncoding(byte))
            encoded += {'%', digits[byte / 16], digits[byte % 16]};
        else
            encoded += static_cast<char>(byte);
    }
    return encoded;
}

std::string encodeForAddress(std::string_view text) {
    return percentEncode(text, [](unsigned char byte) {
        return !g_ascii_isalnum(byte) && byte != '-' && byte != '.' && byte != '_' && byte != '~';
    });
}

} // namespace engine
