/*
 * Builds the popup with the picture, the text field and the share buttons, and turns touches into
 * the start or end of text input.
 */
#include "reader/memories_layer.h"

#include "widgets/popups.h"

bool MemoriesLayer::init() {
    addScaledBackdrop(*this, 9);
    Sprite& panel = *addLargePanel(*this);
    const Size panelSize = panel.size();
    memoriesPicture = addSprite(panel, commonArt("popup_big_bg.png"), panelSize.at(0.2f, 0.55f), 10);
    memoriesPicture->setScale(0.3f);

    const Size area{panelSize.width / 2, panelSize.height / 2};
    memoriesTextField = panel.add(make<engine::TextField>("123", fileFont(inputFontFile, 50), area), 10);
    memoriesTextField->position = panelSize.at(0.7f, 0.7f);
    memoriesTextField->setTextColor(engine::black);

    const std::vector buttons{
        button(languageArt("share_facebook.png"), panelSize.at(0.5f, 0.5f), &MemoriesLayer::shareFacebookCallback),
        button(languageArt("share_twitter.png"), panelSize.at(0.7f, 0.5f), &MemoriesLayer::shareTwitterCallback),
    };
    addMenu(panel, buttons, 5);
    listenToTouches(Swallow::No);
    return true;
}

bool MemoriesLayer::touchBegan(const Touch&) {
    logInfo("touchBegin");
    return true;
}

// ReadStory sets this flag to true in its init and when it parks the popup. A touch that ends
// while the popup is closed therefore ends the input instead of starting it.
void MemoriesLayer::touchEnded(const Touch&) {
    if (g_isColoseMemoriesLayer)
        memoriesTextField->endEditing();
    else
        memoriesTextField->beginEditing();
}
