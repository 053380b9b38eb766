#include "net/answer.h"

#include "engine/log.h"
#include "net/network_tool.h"

std::optional<json::Document> parseAnswer(const std::string& text, const char* kind) {
    auto document = json::parseObject(text);
    if (!document) engine::logWarning("document is not json :", kind, " error\x10!");
    return document;
}

std::optional<json::Document> openAnswer(const std::string& text, const char* kind, RequestRecord& record,
                                         OnError onError) {
    auto document = parseAnswer(text, kind);
    if (!document) return std::nullopt;
    record.code = stringMember(*document, "code");
    if (record.code != errorCode) return document;

    engine::logInfo("request ", kind, " is error");
    if (onError == OnError::Fail) record.state = RequestState::error;
    return std::nullopt;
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
