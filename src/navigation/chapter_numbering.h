#pragma once

#include "net/records.h"

// The one numbering of a character's story, shared by the chooser, the interlude, the reader and the saved place:
// 0 is the prologue, then come the chapters from 1, then the endings.

using CharacterRecord = TextMap;
using ChapterEntry = TextMap;

enum class ChapterType { Prologue = 1, Chapter = 2, Ending = 3 };

ChapterType chapterType(const ChapterEntry& entry);

struct ChapterCounts {
    // All of a character's records, their own prologue's included.
    int records = 0;
    int chapters = 0;
    int endings = 0;
    bool ownPrologue = false;

    int lastNumber() const { return chapters + endings; }
    bool isEnding(int number) const { return number > chapters; }
    // Which ending a number stands for, counted from 1, and the way back.
    int endingOf(int number) const { return number - chapters; }
    int numberOfEnding(int ending) const { return chapters + ending; }
    // Brings a number into the story: 0 from below, and one less than the count of records from above.
    int bounded(int number) const;
};

// Records of an unknown type, and prologues after the first, count for nothing.
ChapterCounts countChapters(const std::vector<ChapterEntry>& entries);
// The records by chapter number. Without a prologue record the first record stands in at 0; empty for no records.
std::vector<ChapterEntry> orderedChapterList(const std::vector<ChapterEntry>& entries);

// These read the start-up data afresh. Where there is no such character, they are empty.
CharacterRecord characterAt(int index);
std::vector<ChapterEntry> chaptersOf(const CharacterRecord& character);
CharacterRecord selectedCharacter();
std::vector<ChapterEntry> selectedChapters();
ChapterCounts selectedChapterCounts();

// The chapter number at which the selected character's strip opens. Storing it does not flush.
int chapterProgress();
void storeChapterProgress(int number);
