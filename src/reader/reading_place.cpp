/*
 * Keeps the player's place in the store and turns the selection into the path of a script. Saving
 * also sends the place to the server, and restoring checks the numbers against the loaded
 * characters and chapters. The prologue flag overrules the selected chapter when the path is
 * built.
 */
#include "reader/reading_place.h"

#include "app/store_keys.h"
#include "app/visits.h"
#include "navigation/chapter_numbering.h"
#include "net/network_tool.h"
#include "resources/global_language.h"
#include "widgets/layout.h"

#include <algorithm>

namespace {

int storedNumber(const char* name) {
    return networkTool->stringToint(store().getString(name));
}

// The character's display name is mapped to a folder such as "c2". An ending then reads as
// "c2/ending_1.json", an ordinary chapter 3 as "c2/3.json".
std::string scriptInLanguageFolder() {
    const int number = currentSelectChapter;
    if (number == 0 || store().getBool(key::lastReadIsPrologue)) return "prologue/prologue.json";
    const std::string folder = GlobalLanguage::exchangeCharacterName(textOf(selectedCharacter(), "name"));
    const ChapterCounts counts = selectedChapterCounts();
    if (counts.isEnding(number)) return folder + "/ending_" + std::to_string(counts.endingOf(number)) + ".json";
    return folder + "/" + std::to_string(number) + ".json";
}

} // namespace

void saveReadingPlace() {
    const std::string character = std::to_string(currentSelectCharacter);
    const std::string chapter = std::to_string(currentSelectChapter);
    const std::string line = std::to_string(g_logCount);
    store().setString(key::savedCharacter, character);
    store().setString(key::savedChapter, chapter);
    store().setString(key::savedLine, line);
    store().setInt(key::savedBranch, g_theSelectBranch);
    // The place is flushed to the store before the request goes out, so the local copy doesn't
    // wait for the network.
    store().flush();
    networkTool->requestRecordProgress(chapter, character, line);
}

void restoreReadingPlace() {
    const int character = storedNumber(key::savedCharacter);
    // A number that has no character data falls back to the first character.
    currentSelectCharacter = characterAt(character).empty() ? 0 : character;
    currentSelectChapter = selectedChapterCounts().bounded(storedNumber(key::savedChapter));
    // The saved line is the one after the line that was on screen.
    g_logCount = std::max(storedNumber(key::savedLine), 1) - 1;
    isFirst = false;
}

void countReaderVisit() {
    if (G_isPrologue) store().setBool(key::lastReadIsPrologue, true);
    countVisit(key::readerVisits);
    store().flush();
    // The visit must be counted before this test, so that the first start reads 1.
    if (store().getInt(key::readerVisits) == 1) store().setBool(key::lastReadIsPrologue, true);
}

std::string selectedScriptPath() {
    return resource(SYSTEM_LANGUAGE + scriptInLanguageFolder());
}
