/*
 * Turns touches on the chapter strip into a selected chapter and opens the reader on it. A drag
 * moves the row itself; on release the touch counts as a tap or a swipe, and either gives a raw
 * index that touchedItem() bounds before slideTo() moves the row and menuCallbackForID() selects.
 * The marked item is worked out from rowDestination, so it is already the new one while the slide
 * still runs.
 */
#include "app/store_keys.h"
#include "navigation/character_menu_list.h"
#include "navigation/reading.h"
#include "net/network_tool.h"
#include "widgets/loading.h"

#include <algorithm>

bool CharacterMenuList::stripTouchBegan(const Touch& touch) {
    showReadButton(true);
    touchStartPoint = touch.location;

    const float unit = windowSize().height / 750;
    const Size row = stripMenu->size();
    // In the coordinates of indicatorBg, which a drag does not move. With a window height of 1500
    // a unit is 2, so the area reaches from 100 below to 20 above the row's height.
    const Rect hitArea{0, -50 * unit, row.width, row.height + 60 * unit};
    return hitArea.contains(indicatorBg->toLocal(touch.location));
}

void CharacterMenuList::stripTouchMoved(const Touch& touch) {
    stripMenu->position.x += touch.location.x - touch.previous.x;
}

void CharacterMenuList::stripTouchEnded(const Touch& touch) {
    if (store().getInt(key::homeVisits) == 1) {
        networkTool->setSteps(TutorialStep::chapterChoiceShown);
        store().setInt(key::homeVisits, 2);
    }

    if (geometry.isTap(touchStartPoint.x, touch.location.x)) {
        tapRow(touch.location.x);
        return;
    }
    // In a window 1344 wide, restingX() puts item 2 at row x -87: let go at 13 the row returns to
    // item 2, at 43 it settles on item 1.
    touchedIndex = geometry.swipedIndex(stripMenu->position.x);
    slideTo(touchedItem());
    menuCallbackForID(touchedItem());
}

void CharacterMenuList::tapRow(float x) {
    touchedIndex = geometry.tappedIndex(x, stripMenu->position.x);
    const bool inSelectZone = geometry.inSelectZone(x);
    const bool atAnEnd = touchedIndex <= lowestItem() || touchedIndex >= itemCount;
    // While locked, only a tap outside the select zone that reaches an end of the strip gets
    // through.
    if (inputLocked && (inSelectZone || !atAnEnd)) return;

    const int item = touchedItem();
    if (!inSelectZone || item != markedItem()) openLockOperation();
    // Also for the marked item, since even a tap may have nudged the row.
    slideTo(item);
    menuCallbackForID(item);
}

int CharacterMenuList::touchedItem() const {
    // In an empty strip the lowest item lies above the last.
    return std::min(std::max(touchedIndex, lowestItem()), items.lastNumber());
}

void CharacterMenuList::slideTo(int item) {
    rowDestination = static_cast<float>(itemXList[item]);
    stripMenu->run(engine::moveTo(moveDuration, {rowDestination, stripMenu->position.y}));
}

void CharacterMenuList::openLockOperation() {
    inputLocked = true;
    scheduleOnce(moveDuration, &CharacterMenuList::lockOperationSchedule);
}

void CharacterMenuList::lockOperationSchedule() {
    inputLocked = false;
}

void CharacterMenuList::menuCallbackForID(int number) {
    currentSelectChapter = items.bounded(number);
    const ChapterCounts counts = selectedChapterCounts();
    chapterTitle->text = readCaption(counts, currentSelectChapter);
    // The caption is already empty here; going on would store progress for a character without
    // chapters.
    if (counts.records == 0) return;

    const bool prologue = currentSelectChapter == 0;
    // The prologue's place is made for a caption of one line that follows its text.
    chapterTitle->box = prologue ? Size{} : readTitleBox;
    setChapterShow(prologue ? prologueTitlePos : readTitlePos, readTitleFontSize);
    readButtonFace->setPicture(readPlateArt());
    storeChapterProgress(currentSelectChapter);
}

void CharacterMenuList::setChapterShow(Vec2 place, int fontSize) {
    chapterTitle->font = systemFont(fontSize);
    chapterTitle->position = place;
}

void CharacterMenuList::menuReadStoryCallback() {
    if (items.records == 0) return;
    // Taken again from this strip's row, since the tutorial overlay's strip writes the same
    // global.
    currentSelectChapter = items.bounded(markedItem());
    if (currentSelectChapter == 0) g_thisChactersHavePro = !noOwnPrologue;

    director().exitRunningScene();
    unscheduleAll();
    leavePrologue();
    startAtFirstLine();
    director().replaceScene(Loading::createScene());
}
