/*
 * Builds the chapter strip of the selected character, with its read button and title, and opens it
 * at the stored chapter. Counting comes first, because the row's captions and length depend on it;
 * the button and title must exist before they are shown or hidden. An item's tag is its chapter
 * number, and touches on the strip as a whole choose among the items.
 */
#include "navigation/character_menu_list.h"

#include "navigation/reading.h"
#include "navigation/tutorial_choice_layer.h"
#include "resources/global_language.h"

#include <algorithm>

namespace {

constexpr int tagRowMenu = 1;
constexpr int tagIndicatorBg = 3;
constexpr int itemFontSize = 35;
constexpr int phoneTitleFontSize = 35;
constexpr int tabletTitleFontSize = 50;

Vec2 readTitlePlace() {
    if (isTablet()) return at(deviceLanguage() == Language::Japanese ? 0.53f : 0.58f, 0.21f);
    switch (deviceLanguage()) {
    case Language::Japanese: return at(0.56f, 0.19f);
    case Language::Korean: return at(0.6f, 0.22f);
    case Language::Chinese: return at(0.57f, 0.23f);
    case Language::French: return at(0.55f, 0.23f);
    default: return at(0.55f, 0.22f);
    }
}

// With five chapters, number 5 is captioned as chapter 5 and number 7 as ending 2.
std::string itemCaption(const ChapterCounts& counts, int number) {
    if (number == 0) return "Prologue";
    if (counts.isEnding(number)) return GlobalLanguage::ending(std::to_string(counts.endingOf(number)));
    return GlobalLanguage::Chapter(std::to_string(number));
}

} // namespace

bool CharacterMenuList::init() {
    countItems();
    addRow();
    addReadButton();

    int savedIndex = chapterProgress();
    // Number 0 gives way to the lowest item, because makeItem hides whatever lies below that one.
    if (savedIndex == 0) savedIndex = lowestItem();
    addChapterTitle(savedIndex);
    // While the tutorial is up its hint has the stage, which the read button would share, until the player touches the
    // screen.
    showReadButton(!chapterChoiceTutorialDue());
    // Bounded, so that a stored number beyond this character's story still slides to a place on
    // the strip.
    slideTo(items.bounded(savedIndex));
    menuCallbackForID(savedIndex);

    stripMenu->addTouchListener({
        .began = [this](const Touch& touch) { return stripTouchBegan(touch); },
        .moved = [this](const Touch& touch) { stripTouchMoved(touch); },
        .ended = [this](const Touch& touch) { stripTouchEnded(touch); },
    });
    return true;
}

// Whether there is an own prologue is asked of the full list, before the cut, which could remove
// that record. The cut keeps the first records in the order of the data: with a length of 8, ten
// records lose their last two, and items counts only the rest. A negative length counts as 0.
void CharacterMenuList::countItems() {
    std::vector<ChapterEntry> entries = selectedChapters();
    noOwnPrologue = !countChapters(entries).ownPrologue;
    itemCount = std::max(currentSelectChapterLength, 0);
    if (std::ssize(entries) > itemCount) entries.resize(itemCount);
    items = countChapters(entries);
}

void CharacterMenuList::addRow() {
    Node& window = *add(make<engine::Clip>(engine::outline({0, 0, windowSize().width, geometry.height})), 3);
    window.position = at(0.14f, 0);

    indicatorBg = addSprite(window, commonArt("indicator_bg.png"), {}, middleLeft, 5);
    indicatorBg->position = {phoneOrTablet(0.0f, 80.0f), 0.55f * indicatorBg->size().height};
    indicatorBg->tag = tagIndicatorBg;

    std::vector<Handle<Button>> row;
    // Runs up to and including the last number, so item 0 is made even for an empty story, and
    // itemXList can be indexed by chapter number.
    for (int index = 0; index <= items.lastNumber(); ++index) {
        row.push_back(makeItem(index));
        itemXList.push_back(geometry.restingX(index));
    }
    stripMenu = addMenu(window, row, 10);
    stripMenu->position.x = geometry.stripRefPoint.x - geometry.itemOffset;

    const auto marker = engine::imageButton(commonArt("indicator.png"), nullptr);
    indicatorItem = marker.get();
    indicatorItem->position = {geometry.stripRefPoint.x, marker->size().height / 2};
    indicatorItem->enabled = false;

    for (Menu* menu : {stripMenu, addMenu(window, {marker}, 10)}) {
        // With a prologue, five chapters and two endings the items run from 0 to 7, and both menus
        // reach to where item 8 would be.
        menu->setSize({geometry.itemX(itemCount), geometry.height});
        menu->tag = tagRowMenu;
    }
}

Handle<Button> CharacterMenuList::makeItem(int index) const {
    auto item = engine::textButton(itemCaption(items, index), fileFont(storyFontFile, itemFontSize), nullptr);
    item->tag = index;
    item->position = {geometry.itemX(index), phoneOrTablet(50.0f, 70.0f)};
    // A hidden item is still made, so that positions in the row go on matching chapter numbers.
    item->visible = index >= lowestItem();
    // The row's own touch handling selects the items.
    item->enabled = false;
    if (isTablet()) item->setScale(index == 0 ? 1.7f : 1.8f);
    return item;
}

// The plate is added twice at one place: as a sprite that is the visible face, and as the button
// that takes the touch. Moving one means moving the other.
void CharacterMenuList::addReadButton() {
    const Vec2 place = at(0.65f, phoneOrTablet(0.25f, 0.23f));
    readButtonFace = addSprite(*this, readPlateArt(), place, 6);
    const auto read = button(readPlateArt(), place, &CharacterMenuList::menuReadStoryCallback);
    readItem = read.get();
    addMenu(*this, {read}, 5);
}

void CharacterMenuList::addChapterTitle(int savedIndex) {
    prologueTitlePos = phoneOrTablet(at(0.56f, 0.23f), at(0.535f, 0.21f));
    readTitlePos = readTitlePlace();
    readTitleFontSize = phoneOrTablet(phoneTitleFontSize, tabletTitleFontSize);

    const std::string caption = GlobalLanguage::getCurrentChapter(std::to_string(savedIndex));
    chapterTitle = addLabel(*this, caption, systemFont(phoneTitleFontSize), readTitlePos, 12, engine::white);
    chapterTitle->anchor = lowerLeft;
    // The box is worked out from the label, so the label is made first. In other cases
    // readTitleBox keeps the value it had.
    if (!isTablet() && deviceLanguage() == Language::Japanese) readTitleBox = twoLineBox(*chapterTitle);
    chapterTitle->box = readTitleBox;
}

// Face, button and title change together, so none is left alone on the screen. All three pointers
// must be set, so this comes after addReadButton and addChapterTitle.
void CharacterMenuList::showReadButton(bool shown) {
    readItem->visible = readButtonFace->visible = chapterTitle->visible = shown;
}
