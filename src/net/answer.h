#pragma once

#include "net/json.h"
#include "net/records.h"

// What the decoders of NetworkTool have in common.

inline constexpr const char* errorCode = "500";

// Nothing, and a line in the log, when the text is not a JSON object.
std::optional<json::Document> parseAnswer(const std::string& text, const char* kind);

// What the error code does to a kind's state.
enum class OnError { KeepState, Fail };

// Keeps the answer's code. False when there is no more to read, for it is an error.
bool readCode(const json::Value& answer, const char* kind, RequestRecord& record, OnError onError);
// Parses an answer and keeps its code. Nothing when there is no more to read: it did not parse, or is an error.
std::optional<json::Document> openAnswer(const std::string& text, const char* kind, RequestRecord& record,
                                         OnError onError);

// Whether the list's entries, with those already kept of the same answer, are more than the kind keeps; and a line
// in the log if so. Such an answer is refused whole, as a failed exchange is.
bool holdsMoreThan(const json::Value& list, std::size_t most, const char* kind, std::size_t kept = 0);

// A member as text: by deCodeJsonValueToString, by deCodeJsonValueToChar, and "null" for all but a string.
std::string stringMember(const json::Value& object, const char* name);
std::string charMember(const json::Value& object, const char* name);
std::string strictMember(const json::Value& object, const char* name);

// One map for each entry of the array, of those members as `read` gives them.
TextMaps readEntries(const json::Value& array, std::initializer_list<const char*> names,
                     std::string (*read)(const json::Value&, const char*));
void append(TextMaps& list, const TextMaps& more);
