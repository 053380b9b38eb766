#pragma once

#include <rapidjson/document.h>

#include <memory>
#include <string>
#include <vector>

// The value that changes nothing, shows no speaker and plays no sound.
inline constexpr const char* nullValue = "null";

// One line of a script, every value as text. A key that the line lacks is empty.
struct ScriptLine {
    std::string background;
    std::string characterPictures;
    std::string speaker;
    std::string dialogue;
    std::string music;
    std::string sound;
};

bool namesBackground(const std::string& value);

// A chapter, an ending or the prologue: a JSON array of lines, of which the last is never shown. Once it is loaded,
// nothing asked of it costs more in a long script than in a short one.
class StoryScript {
public:
    // Null, with a log line that says why, unless the file holds an array with at least one element.
    static std::shared_ptr<const StoryScript> load(const std::string& path);

    int size() const { return static_cast<int>(scriptDocument.Size()); }
    // False from the last element on.
    bool isShown(int index) const { return index < size() - 1; }
    // An element that is not an object reads as a line without keys.
    ScriptLine line(int index) const;

    // What the nearest line before `index` names; empty when none does.
    std::string backgroundBefore(int index) const;
    std::string musicBefore(int index) const;

private:
    std::string value(int index, const char* key) const;
    std::string latestValueBefore(int index, const std::vector<int>& lines, const char* key) const;

    rapidjson::Document scriptDocument;
    // The indexes of the lines that name a picture or a piece of music, ascending.
    std::vector<int> backgroundLines;
    std::vector<int> musicLines;
};
