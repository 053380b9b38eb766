#pragma once

#include <string>

// The texts that depend on the device's language. A language other than the five gets English.
class GlobalLanguage {
public:
    // From the sentence table; a sentence that it lacks gives its key.
    static std::string getCurrentSentenceByEnglish(const std::string& key);
    // The script folder, "c1" to "c4", of the character whose name in any language the text contains; else "".
    static std::string exchangeCharacterName(const std::string& name);

    // The captions of the read button, and those of the chapter strip, around a number in decimal.
    static std::string getCurrentChapter(const std::string& number);
    static std::string readEnding(const std::string& number);
    static std::string Chapter(const std::string& number);
    static std::string ending(const std::string& number);

    static std::string inviteByAppName(const std::string& appName);
};
