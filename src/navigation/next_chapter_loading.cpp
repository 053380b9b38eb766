#include "navigation/next_chapter_loading.h"

#include "engine/pictures.h"
#include "navigation/rate_us_layer.h"
#include "navigation/reading.h"

#include <limits>

namespace {

constexpr int chaptersBetweenRatings = 3;
// As a fraction of the window's width.
constexpr float digitSpacing = 0.06f;
// As a fraction of the window's height: where a line of caption starts that is centred on the plate.
constexpr float tabletTitleTop = 0.225f;

Vec2 titlePlace() {
    switch (deviceLanguage()) {
    case Language::Chinese: return phoneOrTablet(at(0.44f, 0.18f), at(0.39f, 0.15f));
    case Language::French: return phoneOrTablet(at(0.45f, 0.13f), at(0.38f, 0.15f));
    case Language::Korean:
    case Language::Japanese: return phoneOrTablet(at(0.45f, 0.13f), at(0.38f, 0.16f));
    default: return phoneOrTablet(at(0.41f, 0.18f), at(0.39f, 0.15f));
    }
}

// These languages write the number in the middle of the heading.
bool headingHasGapForDigit() {
    return SYSTEM_LANGUAGE == "kvl/res/language/china/" || SYSTEM_LANGUAGE == "kvl/res/language/japanese/" ||
           SYSTEM_LANGUAGE == "kvl/res/language/korean/";
}

} // namespace

bool NextChapterLoading::init() {
    // This is where the art of the chapter just read is let go.
    engine::purgeCaches();
    addSprite(*this, commonArt("home_bg.jpg"), {0, 0}, lowerLeft, 0);
    addMenu(*this, {button(languageArt("back_btn.png"), at(0.9f, 0.9f), &NextChapterLoading::menuIsBackCallback)}, 3);

    const int finished = currentSelectChapter;
    if (finished < std::numeric_limits<int>::max()) ++currentSelectChapter;
    if (finished > 0 && finished % chaptersBetweenRatings == 0) addRatingPopup();

    addReadButton();
    addTitle();
    showChapter();

    const ChapterCounts counts = selectedChapterCounts();
    Sprite* heading = addSprite(*this, languageArt("chapter.png"), at(0.5f, 0.6f));
    if (counts.isEnding(currentSelectChapter)) {
        heading->visible = false;
        offerEndings(counts);
    } else if (counts.endings > 0) {
        addChapterNumber();
    }
    listenToKeys();
    return true;
}

void NextChapterLoading::addRatingPopup() {
    RateUsLayer* popup = add(RateUsLayer::createLayer(), 20, tagRatingPopup);
    popup->addButtons(bound(&NextChapterLoading::rateUsLayerHide), bound(&NextChapterLoading::RateUsOKCallback), 20);
    popupOpen = true;
}

void NextChapterLoading::addReadButton() {
    const auto read = button(languageArt("ok_btn.png"), at(0.5f, 0.2f), &NextChapterLoading::menuReadStoryCallback);
    readButton = read.get();
    readButton->scale.y = phoneOrTablet(0.8f, 0.9f);
    titlePlate = addSprite(*this, readPlateArt(), at(0.5f, phoneOrTablet(0.2f, 0.195f)), 6);

    // The player sees only the plate, which is larger than the button beneath it: its rim must answer too.
    const auto rim = button(readPlateArt(), titlePlate->position, &NextChapterLoading::menuReadStoryCallback);
    rim->opacity = 0;
    readMenu = addMenu(*this, {rim, read}, 3);
}

void NextChapterLoading::addTitle() {
    titlePosition = titlePlace();
    titleFontSize = phoneOrTablet(33, 68);
    // The fixed boxes are measured on this text, before showChapter() replaces it.
    titleLabel = addLabel(*this, "Read Chapter ", systemFont(30), titlePosition, 12, engine::white);
    titleLabel->anchor = lowerLeft;
    titleLabel->box = titleBox();
}

// A caption hangs from the top of its box, so the box's height decides how high it sits on the plate.
Size NextChapterLoading::titleBox() const {
    const Language language = deviceLanguage();
    if (isTablet()) {
        if (language == Language::French) return {titlePlate->size().width - 30, titleLabel->size().height + 80};
        return {0, tabletTitleTop * windowSize().height - titlePosition.y};
    }
    switch (language) {
    case Language::French:
    case Language::Japanese:
    case Language::Korean: return twoLineBox(*titleLabel);
    default: return {};
    }
}

void NextChapterLoading::showChapter() {
    const ChapterCounts counts = selectedChapterCounts();
    const int number = currentSelectChapter = counts.bounded(currentSelectChapter);
    titleLabel->text =
        counts.isEnding(number) ? "Ending " + std::to_string(counts.endingOf(number)) : readCaption(counts, number);
    titleLabel->position = titlePosition;
    titleLabel->font = systemFont(titleFontSize);
    titlePlate->setPicture(readPlateArt());
    storeChapterProgress(number);
}

void NextChapterLoading::addChapterNumber() {
    const std::string digits = std::to_string(currentSelectChapter);
    const float y = digits.size() == 1 && headingHasGapForDigit() ? 0.6f : 0.45f;
    float x = 0.5f - digitSpacing * (digits.size() - 1) / 2;
    for (const char digit : digits) {
        addSprite(*this, commonArt(std::string("number_") + digit + ".png"), at(x, y));
        x += digitSpacing;
    }
}

void NextChapterLoading::offerEndings(const ChapterCounts& counts) {
    const Vec2 questionPlace = at(0.5f, phoneOrTablet(0.8f, 0.7f));
    addLabel(*this, sentence("Determine_which"), systemFont(phoneOrTablet(55, 80)), questionPlace, 12, engine::white);

    const auto first = button(languageArt("ending1.png"), at(0.3f, 0.5f), &NextChapterLoading::ending1Callback);
    const auto second = button(languageArt("ending2.png"), at(0.7f, 0.5f), &NextChapterLoading::ending2Callback);
    second->visible = counts.endings >= 2;
    addMenu(*this, {first, second}, 3);
    readMenu->visible = titlePlate->visible = titleLabel->visible = false;
}
