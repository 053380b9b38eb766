#include "net/json.h"

#include "engine/json.h"

namespace json {

std::optional<Document> parseObject(std::string_view text) {
    auto document = engine::parseJson(text);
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
