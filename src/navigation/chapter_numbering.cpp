/*
 * Turns a character's text records into counts, an ordered list and a stored position that share
 * one numbering. The functions for the selected character look it up through
 * currentSelectCharacter at each call, so their results change as soon as that does. Progress is
 * kept in the store under the character's name.
 */
#include "navigation/chapter_numbering.h"

#include "app/globals.h"
#include "engine/store.h"
#include "net/network_tool.h"

#include <algorithm>

// A number outside the three types is still cast, and then equals none of them, so counting and
// ordering pass the record over.
ChapterType chapterType(const ChapterEntry& entry) {
    return static_cast<ChapterType>(NetworkTool::stringToint(textOf(entry, "chapter_type")));
}

// With five chapters, two endings and an own prologue there are 8 records, so 9 becomes 7. Without
// the prologue there are 7, and 9 becomes 6, though 7 itself stays. The clamp turns the -1 of an
// empty story into 0.
int ChapterCounts::bounded(int number) const {
    if (number > lastNumber()) number = records - 1;
    return std::clamp(number, 0, lastNumber());
}

ChapterCounts countChapters(const std::vector<ChapterEntry>& entries) {
    const auto count = [&](ChapterType type) {
        return static_cast<int>(std::ranges::count(entries, type, chapterType));
    };
    ChapterCounts counts;
    counts.chapters = count(ChapterType::Chapter);
    counts.endings = count(ChapterType::Ending);
    counts.ownPrologue = count(ChapterType::Prologue) > 0;
    counts.records = counts.lastNumber() + (counts.ownPrologue ? 1 : 0);
    return counts;
}

std::vector<ChapterEntry> orderedChapterList(const std::vector<ChapterEntry>& entries) {
    if (entries.empty()) return {};
    const auto prologue = std::ranges::find(entries, ChapterType::Prologue, chapterType);
    std::vector<ChapterEntry> ordered{prologue != entries.end() ? *prologue : entries.front()};
    for (const ChapterType type : {ChapterType::Chapter, ChapterType::Ending}) {
        for (const ChapterEntry& entry : entries) {
            if (chapterType(entry) == type) ordered.push_back(entry);
        }
    }
    return ordered;
}

CharacterRecord characterAt(int index) {
    const auto characters = networkTool->getUpdataUse_AllCharacters();
    return index >= 0 && index < std::ssize(characters) ? characters[index] : CharacterRecord{};
}

std::vector<ChapterEntry> chaptersOf(const CharacterRecord& character) {
    // The record that stands for damaged data has no id either.
    if (!character.contains("character_id")) return {};
    return networkTool->getUpdataUse_CharacterForId(character.at("character_id"));
}

CharacterRecord selectedCharacter() {
    return characterAt(currentSelectCharacter);
}

std::vector<ChapterEntry> selectedChapters() {
    return chaptersOf(selectedCharacter());
}

ChapterCounts selectedChapterCounts() {
    return countChapters(selectedChapters());
}

int chapterProgress() {
    return engine::store().getInt(textOf(selectedCharacter(), "name"));
}

void storeChapterProgress(int number) {
    const CharacterRecord character = selectedCharacter();
    // Without a name there is no key to store under, so the number is dropped.
    if (character.contains("name")) engine::store().setInt(character.at("name"), number);
}
