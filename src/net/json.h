#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

// Reading JSON that may be damaged. What is absent or of the wrong type reads as null, or as a list without entries.
namespace json {

using Document = rapidjson::Document;
using Value = rapidjson::Value;

// Nothing when the text does not parse, or its root is not an object.
std::optional<Document> parseObject(std::string_view text);

const Value& member(const Value& object, std::string_view name);
// The members of those names, each as member() gives it, found in one pass over the object however many are asked.
std::unordered_map<std::string_view, const Value*> members(const Value& object,
                                                           const std::vector<std::string_view>& names);
std::span<const Value> entries(const Value& array);

} // namespace json
