/*
 * Puts a blinking start button over the home menu and opens the story chooser from it. init clears
 * G_isResumeGame, and StartGameCallback sets it after asking for the chooser. The head-picture
 * poll is a second way to the chooser.
 */
#include "shell/tutorial_home_layer.h"

#include "app/store_keys.h"
#include "app/visits.h"
#include "navigation/choose_story.h"
#include "net/network_tool.h"

bool TutorialHomeLayer::init() {
    G_isResumeGame = false;

    Sprite& backdrop = *addBackdrop(*this, 0);
    const auto start =
        button(languageArt("tutorial_sta_reading.png"), at(0.18f, 0.3f), &TutorialHomeLayer::StartGameCallback);
    start->run(blinking());
    addMenu(backdrop, {start}, 3);
    // Placed from the button's own position and size, so the hint follows when the button moves: a
    // button of 200 by 100 gives an offset of 120 and 70.
    addSprite(backdrop, languageArt("tutorial_home_btn.png"), start->position + start->size().at(0.6f, 0.7f), 1);
    addWaitLayer();
    return true;
}

void TutorialHomeLayer::StartGameCallback() {
    // First, because the chooser decides on its own overlay from the step while it is being created.
    networkTool->setSteps(TutorialStep::readingStarted);
    director().replaceScene(ChooseStory::createScene());
    store().setBool(key::lastReadIsPrologue, false);
    G_isResumeGame = true;
    countVisit(key::readerVisits);
}

void TutorialHomeLayer::requestUpdata_HeadPic() {
    const Poll outcome = pollHeadPics(&TutorialHomeLayer::requestUpdata_HeadPic, hasHeadPicArrived());
    if (outcome == Poll::Answered) {
        // The wait layer stays up through this delay; goToChooseStory takes it down.
        scheduleOnce(0.2f, &TutorialHomeLayer::goToChooseStory);
    } else if (outcome == Poll::TimedOut) {
        logInfo("请求头像及背景图超时，请重新请求");
        showRequestLayer(createRequestLayer());
    }
}

Handle<Layer> TutorialHomeLayer::createRequestLayer() {
    return noNetworkPopup(bound(&TutorialHomeLayer::libraryLayerHide));
}

void TutorialHomeLayer::libraryLayerHide() {
    // Unlocks the menu and closes the popup without sending the request again.
    subTouchSign = false;
    removeChild(tagRequestLayer);
}

void TutorialHomeLayer::goToChooseStory() {
    logInfo("请求头像及背景图成功");
    hideWaitLayer();
    director().replaceScene(ChooseStory::createScene());
}
