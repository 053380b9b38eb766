#pragma once

#include "navigation/chapter_numbering.h"
#include "navigation/strip_geometry.h"
#include "widgets/app_layer.h"

// The chapter strip of the selected character: a row of captions that the player drags under a marker, and the button
// that reads the marked one. An item's index is its chapter number. Set currentSelectChapterLength before making one.
class CharacterMenuList : public AppLayer<CharacterMenuList> {
public:
    bool init() override;

private:
    // Building.
    void countItems();
    void addRow();
    Handle<Button> makeItem(int index) const;
    void addReadButton();
    void addChapterTitle(int savedIndex);
    void showReadButton(bool shown);

    // Touch.
    bool stripTouchBegan(const Touch& touch);
    void stripTouchMoved(const Touch& touch);
    void stripTouchEnded(const Touch& touch);
    void tapRow(float x);
    int lowestItem() const { return noOwnPrologue ? 1 : 0; }
    int touchedItem() const;
    void slideTo(int item);
    void openLockOperation();
    void lockOperationSchedule();

    // Selection and reading.
    void menuCallbackForID(int number);
    void setChapterShow(Vec2 place, int fontSize);
    int markedItem() const { return geometry.indexAtRest(rowDestination); }
    void menuReadStoryCallback();

    static constexpr float moveDuration = 0.2f;

    Sprite* indicatorBg = nullptr;
    Button* indicatorItem = nullptr;
    Sprite* readButtonFace = nullptr;
    Label* chapterTitle = nullptr;
    Button* readItem = nullptr;
    Menu* stripMenu = nullptr;

    StripGeometry geometry{windowSize()};
    int itemCount = 0;
    // The counts of the records that have an item.
    ChapterCounts items;
    bool noOwnPrologue = true;
    // For each item, the row x at which it rests under the marker.
    std::vector<int> itemXList;
    // The row x of the latest slide, which the row may not have reached yet.
    float rowDestination = 0;

    Vec2 touchStartPoint;
    int touchedIndex = 0;
    bool inputLocked = false;

    Vec2 prologueTitlePos;
    Vec2 readTitlePos;
    int readTitleFontSize = 0;
    // The fixed box of the caption at readTitlePos; none where the caption follows its text.
    Size readTitleBox;
};
