/*
 * Supplies the plate art, captions and start flags that the scenes leading to the reader share.
 */
#include "navigation/reading.h"

#include "app/store_keys.h"
#include "resources/global_language.h"
#include "widgets/layout.h"

std::string readPlateArt() {
    return commonArt("choose_chapter_btn.png");
}

std::string readCaption(const ChapterCounts& counts, int number) {
    // Must come before the test for 0, or a character without records would be offered a prologue.
    if (counts.records == 0) return "";
    if (number == 0) return "Read Prologue";
    if (counts.isEnding(number)) return GlobalLanguage::readEnding(std::to_string(counts.endingOf(number)));
    return GlobalLanguage::getCurrentChapter(std::to_string(number));
}

Size twoLineBox(const Label& caption) {
    const Size oneLine = caption.size();
    // A caption of 300 by 40 gets a box of 270 by 90.
    return {oneLine.width - 30, oneLine.height + 50};
}

void startAtFirstLine() {
    isFirst = true;
    G_isResumeGame = false;
}

void leavePrologue() {
    store().setBool(key::lastReadIsPrologue, false);
    store().flush();
}
