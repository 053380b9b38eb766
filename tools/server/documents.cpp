/*
 * Reads files and builds JSON values that take their memory from one shared allocator. The toJson
 * overloads build on each other, from a text to a row to a list of rows, and toText writes the
 * result out.
 */
#include "server/documents.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <fstream>
#include <sstream>

namespace server {

namespace {

// It has no state, so all threads can share it.
rapidjson::CrtAllocator heap;

} // namespace

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

Json readJson(const std::filesystem::path& file) {
    rapidjson::Document document;
    // A file that cannot be read counts as empty text, which fails to parse, so both cases end in
    // one error.
    if (document.Parse(readFile(file).value_or("")).HasParseError() || !document.IsObject()) {
        throw std::runtime_error(file.string() + " is missing or damaged");
    }
    // This is a deep copy, since the document's own memory goes when it does.
    return {document, heap};
}

const Json& member(const Json& object, const std::string& name) {
    if (!object.IsObject() || !object.HasMember(name)) throw std::runtime_error("the server's files lack " + name);
    return object[name];
}

Json copyOf(const Json& value) {
    return {value, heap};
}

Json toJson(const std::string& text) {
    return {text, heap};
}

Json toJson(const Fields& fields) {
    Json object(rapidjson::kObjectType);
    for (const auto& [name, text] : fields)
        setMember(object, name, toJson(text));
    return object;
}

Json toJson(const std::vector<Fields>& rows) {
    Json array(rapidjson::kArrayType);
    for (const Fields& row : rows)
        array.PushBack(toJson(row), heap);
    return array;
}

void setMember(Json& object, const std::string& name, Json value) {
    // AddMember does not look for duplicates, so the old member goes first. Removal may change the
    // order: replacing a in {a, b, c} gives {c, b, a}.
    object.RemoveMember(name);
    object.AddMember(toJson(name), std::move(value), heap);
}

std::string toText(const Json& value) {
    rapidjson::StringBuffer text;
    rapidjson::Writer writer(text);
    value.Accept(writer);
    return {text.GetString(), text.GetSize()};
}

} // namespace server
