/*
 * Loads a chapter script from JSON and answers what a given line holds, or which background or
 * music was last named before it. Loading walks the script once and notes the lines that name a
 * picture or a piece of music. Later questions search those short lists instead of the script.
 * Every value passes through value(), which absorbs missing keys and odd elements.
 */
#include "reader/story_script.h"

#include "app/globals.h"
#include "engine/files.h"
#include "engine/json.h"
#include "engine/log.h"
#include "net/network_tool.h"

#include <algorithm>

namespace {

constexpr const char* backgroundKey = "Background_Pic";
constexpr const char* musicKey = "Background_Music";

bool namesMusic(const std::string& value) {
    // Found anywhere in the value and with this case, so "null" and an empty text name nothing.
    return value.find(".mp3") != std::string::npos;
}

} // namespace

bool namesBackground(const std::string& value) {
    return value.find(".jpg") != std::string::npos;
}

std::shared_ptr<const StoryScript> StoryScript::load(const std::string& path) {
    // Returns nullptr after logging, so each failed check ends the load in one statement.
    const auto refuse = [&](const char* reason) {
        engine::logWarning("error: the script ", path, " ", reason);
        return nullptr;
    };
    const auto text = engine::files().read(path);
    if (!text) return refuse("cannot be read");

    auto document = engine::parseJson(*text);
    if (!document) return refuse("is not JSON");
    if (!document->IsArray()) return refuse("is not an array");
    if (document->Empty()) return refuse("is empty");

    auto script = std::make_shared<StoryScript>();
    // The script takes over the parsed document, which value() reads from for as long as the
    // script lives.
    script->scriptDocument = std::move(*document);
    // Going upwards leaves both lists sorted, as the binary search in latestValueBefore()
    // requires.
    for (int index = 0; index < script->size(); ++index) {
        if (namesBackground(script->value(index, backgroundKey))) script->backgroundLines.push_back(index);
        if (namesMusic(script->value(index, musicKey))) script->musicLines.push_back(index);
    }
    return script;
}

// The index must be from 0 to size() - 1; nothing here checks it.
ScriptLine StoryScript::line(int index) const {
    return {
        .background = value(index, backgroundKey),
        .characterPictures = value(index, "Character_Pic"),
        .speaker = value(index, "Character"),
        .dialogue = value(index, "Dialogue"),
        .music = value(index, musicKey),
        .sound = value(index, "Effect_Sound"),
    };
}

std::string StoryScript::backgroundBefore(int index) const {
    return latestValueBefore(index, backgroundLines, backgroundKey);
}

std::string StoryScript::musicBefore(int index) const {
    return latestValueBefore(index, musicLines, musicKey);
}

std::string StoryScript::value(int index, const char* key) const {
    const rapidjson::Value& element = scriptDocument[static_cast<rapidjson::SizeType>(index)];
    if (!element.IsObject()) return "";
    // Looks the key up first, because RapidJSON's operator[] asserts on a key that is missing.
    const auto member = element.FindMember(key);
    return member == element.MemberEnd() ? "" : networkTool->deCodeJsonValueToString(member->value);
}

std::string StoryScript::latestValueBefore(int index, const std::vector<int>& lines, const char* key) const {
    const auto following = std::ranges::lower_bound(lines, index);
    return following == lines.begin() ? "" : value(*std::prev(following), key);
}
