#include "engine/json.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int maxDepth = 64;
// RapidJSON 1.1 overflows an int on an exponent near -2^31, and then reads far outside its table of powers.
constexpr std::size_t maxExponentDigits = 8;

std::size_t countLeadingDigits(std::string_view text) {
    return std::min(text.find_first_not_of("0123456789"), text.size());
}

bool isWithinLimits(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char byte = text[i];
        if (inString) {
            if (byte == '\\') ++i;
            inString = byte != '"';
        } else if (byte == '"') {
            inString = true;
        } else if (byte == '[' || byte == '{') {
            if (++depth > maxDepth) return false;
        } else if (byte == ']' || byte == '}') {
            --depth;
        } else if (byte == '-' && i > 0 && (text[i - 1] == 'e' || text[i - 1] == 'E')) {
            if (countLeadingDigits(text.substr(i + 1)) > maxExponentDigits) return false;
        }
    }
    return true;
}

} // namespace

std::optional<rapidjson::Document> parseJson(std::string_view text) {
    if (text.empty() || !isWithinLimits(text)) return std::nullopt;
    rapidjson::Document document;
    if (document.Parse(text.data(), text.size()).HasParseError()) return std::nullopt;
    return document;
}

} // namespace engine
