#pragma once

#include "navigation/chapter_numbering.h"
#include "widgets/app_layer.h"

// The interlude between two chapters. Making one advances currentSelectChapter; it then names that chapter or offers
// the endings, and after every third chapter asks for a rating.
class NextChapterLoading : public AppLayer<NextChapterLoading> {
public:
    bool init() override;

    // Opens the reader when the selected number lies within the records. No button is bound to it.
    void menuIsOkCallback();

private:
    // Building.
    void addRatingPopup();
    void addReadButton();
    void addTitle();
    Size titleBox() const;
    void showChapter();
    void addChapterNumber();
    void offerEndings(const ChapterCounts& counts);

    // Input.
    void keyReleased(int keyCode) override;
    void menuIsBackCallback();
    void menuReadStoryCallback();
    void ending1Callback() { readEnding(1); }
    void ending2Callback() { readEnding(2); }
    void rateUsLayerHide();
    void RateUsOKCallback();

    // Handing over to the reader.
    bool chapterIsEnding(int number);
    void ReadStory();
    void readEnding(int ending);
    void openReader();

    static constexpr int tagRatingPopup = 88;

    Sprite* titlePlate = nullptr;
    Label* titleLabel = nullptr;
    Vec2 titlePosition;
    Button* readButton = nullptr;
    Menu* readMenu = nullptr;
    int titleFontSize = 0;
    // While the rating popup is up, the scene's own buttons do nothing.
    bool popupOpen = false;
};
