#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <span>
#include <string_view>

// Reading JSON that may be damaged. What is absent or of the wrong type reads as null, or as a list without entries.
namespace json {

using Document = rapidjson::Document;
using Value = rapidjson::Value;

// Nothing when the text does not parse, or its root is not an object.
std::optional<Document> parseObject(std::string_view text);

const Value& member(const Value& object, std::string_view name);
std::span<const Value> entries(const Value& array);

} // namespace json
