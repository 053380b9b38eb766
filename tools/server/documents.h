#pragma once

#include "server/database.h"

#include <rapidjson/document.h>

#include <filesystem>
#include <optional>

// Reading the files that the server hands out, and putting JSON together.
namespace server {

// Each value owns its memory, so values can be returned and nested without a document to hold them.
using Json = rapidjson::GenericValue<rapidjson::UTF8<>, rapidjson::CrtAllocator>;

// Nothing unless it is a regular file that can be read.
std::optional<std::string> readFile(const std::filesystem::path& file);
// Throws std::runtime_error unless the file holds a JSON object.
Json readJson(const std::filesystem::path& file);
// Throws std::runtime_error when the object has no such member.
const Json& member(const Json& object, const std::string& name);

Json copyOf(const Json& value);
Json toJson(const std::string& text);
Json toJson(const Fields& fields);
Json toJson(const std::vector<Fields>& rows);
// Adds the member, or replaces it.
void setMember(Json& object, const std::string& name, Json value);
std::string toText(const Json& value);

} // namespace server
