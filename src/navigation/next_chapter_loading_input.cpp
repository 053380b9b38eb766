/*
 * Handles the interlude's buttons and back key, and hands the chosen chapter to the reader. The
 * flag popupOpen gates the scene's own buttons, while the back key closes the popup first and
 * leaves the scene only on a later press. Ordinary chapters go through ReadStory() and endings
 * through readEnding(), and both meet in openReader().
 */
#include "navigation/next_chapter_loading.h"
#include "navigation/rate_us_layer.h"
#include "navigation/reading.h"
#include "reader/read_story.h"
#include "shell/home.h"
#include "widgets/popups.h"

void NextChapterLoading::keyReleased(int keyCode) {
    if (keyCode != engine::backKey) return;
    if (popupOpen) {
        rateUsLayerHide();
    } else {
        menuIsBackCallback();
    }
}

void NextChapterLoading::menuIsBackCallback() {
    if (!popupOpen) director().replaceScene(Home::createScene());
}

void NextChapterLoading::menuReadStoryCallback() {
    if (!popupOpen) ReadStory();
}

void NextChapterLoading::rateUsLayerHide() {
    popupOpen = false;
    // Moved a full window height above the top edge rather than removed, so the tagged child still
    // exists.
    child(tagRatingPopup)->position = at(0.5f, 2);
}

void NextChapterLoading::RateUsOKCallback() {
    parkAbove(*child(tagRatingPopup));
    popupOpen = false;
    submitRating();
}

bool NextChapterLoading::chapterIsEnding(int number) {
    if (number == 0) storeChapterProgress(0);
    const std::vector<ChapterEntry> entries = selectedChapters();
    const int entry = countChapters(entries).bounded(number);
    // Number 0 stops at the first test, so the prologue never counts as an ending and the ordered
    // list is not built for it.
    return entry > 0 && chapterType(orderedChapterList(entries)[entry]) == ChapterType::Ending;
}

void NextChapterLoading::ReadStory() {
    if (selectedChapterCounts().records == 0 || chapterIsEnding(currentSelectChapter)) return;
    unscheduleAll();
    leavePrologue();
    openReader();
}

void NextChapterLoading::readEnding(int ending) {
    if (popupOpen) return;
    currentSelectChapter = selectedChapterCounts().numberOfEnding(ending);
    openReader();
}

void NextChapterLoading::menuIsOkCallback() {
    if (currentSelectChapter < 0 || currentSelectChapter >= selectedChapterCounts().records) return;
    // Before the reader is made, since making it reads the first line.
    g_logCount = 0;
    openReader();
}

void NextChapterLoading::openReader() {
    startAtFirstLine();
    // The leading :: is needed because inside this class the plain name finds the member function
    // ReadStory().
    director().replaceScene(::ReadStory::createScene(), engine::fade(2));
}
