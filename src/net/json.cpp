#include "net/json.h"

#include "engine/json.h"

namespace json {

std::optional<Document> parseObject(std::string_view text) {
    auto document = engine::parseJson(text);
    if (!document || !document->IsObject()) return std::nullopt;
    return document;
}

namespace {

const Value null;

std::string_view nameOf(const Value::Member& entry) {
    return {entry.name.GetString(), entry.name.GetStringLength()};
}

} // namespace

const Value& member(const Value& object, std::string_view name) {
    if (!object.IsObject()) return null;
    for (const auto& entry : object.GetObject()) {
        if (name == nameOf(entry)) return entry.value;
    }
    return null;
}

std::unordered_map<std::string_view, const Value*> members(const Value& object,
                                                           const std::vector<std::string_view>& names) {
    std::unordered_map<std::string_view, const Value*> found;
    for (const std::string_view name : names)
        found.emplace(name, &null);
    if (!object.IsObject()) return found;
    // Of members with the same name, the first counts.
    for (const auto& entry : object.GetObject()) {
        const auto wanted = found.find(nameOf(entry));
        if (wanted != found.end() && wanted->second == &null) wanted->second = &entry.value;
    }
    return found;
}

std::span<const Value> entries(const Value& array) {
    if (!array.IsArray()) return {};
    return {array.Begin(), array.Size()};
}

} // namespace json
