/*
 * Reads a picture's width and height from its header without decoding any pixels. The leading
 * bytes choose the PNG or the JPEG reader, and each first demands the format's closing bytes, so a
 * file cut short gives nothing. Both pass their numbers through sizeOf(), which turns a zero side
 * into nothing as well.
 */
#include "engine/picture_header.h"

#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view pngSignature{"\x89PNG\r\n\x1A\n", 8};
// The last chunk of a PNG: no data, its type and its checksum.
constexpr std::string_view pngEnd{"\0\0\0\0IEND\xAE\x42\x60\x82", 12};
constexpr std::string_view jpegStart{"\xFF\xD8", 2};
constexpr std::string_view jpegEnd{"\xFF\xD9", 2};

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t index = 0; index < count; ++index)
        value = value << 8 | static_cast<unsigned char>(bytes[at + index]);
    return value;
}

std::optional<Size> sizeOf(std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0) return {};
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<Size> pngSize(std::string_view bytes) {
    // The 33 bytes are the signature (8) and the whole IHDR chunk: length 4, type 4, data 13 and
    // checksum 4.
    if (bytes.size() < 33 + pngEnd.size() || bytes.substr(12, 4) != "IHDR" || !bytes.ends_with(pngEnd)) return {};
    return sizeOf(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
}

// A start-of-frame marker: any of C0 to CF but the tables (C4), the arithmetic coding conditions (CC) and C8.
bool isFrameStart(unsigned char marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<Size> jpegSize(std::string_view bytes) {
    if (!bytes.ends_with(jpegEnd)) return {};
    std::size_t at = jpegStart.size();
    while (at + 9 <= bytes.size() && bytes[at] == '\xFF') {
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        // A frame header states the height before the width; the loop's bound of 9 bytes covers
        // both.
        if (isFrameStart(marker)) return sizeOf(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
        // The length counts its own two bytes but not the marker's: from 2, a length of 16 leads
        // to 20.
        at += 2 + bigEndian(bytes, at + 2, 2);
    }
    return {};
}

} // namespace

std::optional<Size> statedPictureSize(std::string_view bytes) {
    if (bytes.starts_with(pngSignature)) return pngSize(bytes);
    if (bytes.starts_with(jpegStart)) return jpegSize(bytes);
    return {};
}

} // namespace engine
