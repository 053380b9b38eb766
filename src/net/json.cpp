#include "net/json.h"

namespace json {

namespace {

constexpr int maxDepth = 64;

bool isNestedTooDeep(std::string_view text) {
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
            if (++depth > maxDepth) return true;
        } else if (byte == ']' || byte == '}') {
            --depth;
        }
    }
    return false;
}

} // namespace

std::optional<Document> parse(std::string_view text) {
    if (text.empty() || isNestedTooDeep(text)) return std::nullopt;
    Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document.HasParseError()) return std::nullopt;
    return document;
}

std::optional<Document> parseObject(std::string_view text) {
    auto document = parse(text);
    if (!document || !document->IsObject()) return std::nullopt;
    return document;
}

const Value& member(const Value& object, std::string_view name) {
    static const Value null;
    if (!object.IsObject()) return null;
    for (const auto& entry : object.GetObject()) {
        if (name == std::string_view(entry.name.GetString(), entry.name.GetStringLength())) return entry.value;
    }
    return null;
}

std::span<const Value> entries(const Value& array) {
    if (!array.IsArray()) return {};
    return {array.Begin(), array.Size()};
}

} // namespace json
