#include "net/answer.h"

#include "engine/log.h"
#include "net/network_tool.h"

std::optional<json::Document> parseAnswer(const std::string& text, const char* kind) {
    auto document = json::parseObject(text);
    if (!document) engine::logWarning("document is not json :", kind, " error\x10!");
    return document;
}

bool readCode(const json::Value& answer, const char* kind, RequestRecord& record, OnError onError) {
    record.code = stringMember(answer, "code");
    if (record.code != errorCode) return true;

    engine::logInfo("request ", kind, " is error");
    if (onError == OnError::Fail) record.state = RequestState::error;
    return false;
}

std::optional<json::Document> openAnswer(const std::string& text, const char* kind, RequestRecord& record,
                                         OnError onError) {
    auto document = parseAnswer(text, kind);
    if (!document || !readCode(*document, kind, record, onError)) return std::nullopt;
    return document;
}

bool holdsMoreThan(const json::Value& list, std::size_t most, const char* kind, std::size_t kept) {
    if (json::entries(list).size() <= most - kept) return false;
    engine::logWarning("the answer to ", kind, " holds more than ", most, " entries, and is refused");
    return true;
}

std::string stringMember(const json::Value& object, const char* name) {
    return NetworkTool::deCodeJsonValueToString(json::member(object, name));
}

std::string charMember(const json::Value& object, const char* name) {
    return NetworkTool::deCodeJsonValueToChar(json::member(object, name));
}

std::string strictMember(const json::Value& object, const char* name) {
    return json::member(object, name).IsString() ? stringMember(object, name) : "null";
}

TextMaps readEntries(const json::Value& array, std::initializer_list<const char*> names,
                     std::string (*read)(const json::Value&, const char*)) {
    TextMaps list;
    for (const json::Value& entry : json::entries(array)) {
        TextMap& texts = list.emplace_back();
        for (const char* name : names)
            texts[name] = read(entry, name);
    }
    return list;
}

void append(TextMaps& list, const TextMaps& more) {
    list.insert(list.end(), more.begin(), more.end());
}
