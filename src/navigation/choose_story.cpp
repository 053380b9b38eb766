/*
 * Builds the chooser around the character strips, lays the tutorial over them when it is due, and
 * records unlocked endings in the store. The tutorial test and the strips depend on the visit
 * count, so init() raises and flushes it only after both. The home button and the back key leave
 * by the same callback.
 */
#include "navigation/choose_story.h"

#include "app/store_keys.h"
#include "app/visits.h"
#include "navigation/chapter_numbering.h"
#include "navigation/character_list_layer.h"
#include "navigation/tutorial_choice_layer.h"
#include "net/network_tool.h"
#include "shell/home.h"
#include "widgets/popups.h"

#include <algorithm>

bool ChooseStory::init() {
    // The strips read the count of visits, so this one is counted after they are built.
    add(CharacterListLayer::create(), 4);
    addTutorialIfDue();
    countVisit(key::chooserVisits);
    store().flush();

    const Vec2 corner = phoneOrTablet(at(0.92f, 0.91f), at(0.9f, 0.9f));
    addMenu(*this, {button(languageArt("home_btn.png"), corner, &ChooseStory::menuBackHomeCallback)}, 20);
    listenToTouches(Swallow::Yes);
    for (const auto& unlock : networkTool->unlockList)
        unLockInvite(textOf(unlock, "character_id"));
    listenToKeys();
    return true;
}

void ChooseStory::addTutorialIfDue() {
    if (!chapterChoiceTutorialDue()) return;
    add(TutorialChoiceLayer::createLayer(), 100, tagTutorialLayer);
    // Reported as soon as the overlay is up, without waiting for the player to try the swipe.
    networkTool->setSteps(TutorialStep::chapterChoiceShown);
}

void ChooseStory::unLockInvite(const std::string& characterId) {
    const auto isNamed = [&](const CharacterRecord& record) { return textOf(record, "character_id") == characterId; };
    // An id that no character record bears is logged and leaves the store untouched.
    if (std::ranges::none_of(networkTool->getUpdataUse_AllCharacters(), isNamed)) {
        logInfo("角色id不正确");
        return;
    }
    for (const auto& entry : networkTool->endingEntries(characterId)) {
        // Each ending has a store key of its own, built from the entry's id rather than the
        // character's.
        const std::string unlocked = key::commodity(textOf(entry, "id"));
        if (store().getBool(unlocked)) {
            logInfo("已经解锁");
            return;
        }
        store().setBool(unlocked, true);
        store().flush();
    }
}

bool ChooseStory::touchBegan(const Touch&) {
    // The overlay goes at the first touch wherever it lands; the scene needs nothing more of that
    // touch, hence the false.
    removeChild(tagTutorialLayer);
    return false;
}

void ChooseStory::keyReleased(int keyCode) {
    logInfo("KeyCode", keyCode);
    if (keyCode == engine::backKey) menuBackHomeCallback();
}

void ChooseStory::menuBackHomeCallback() {
    director().exitRunningScene();
    unscheduleAll();
    director().replaceScene(Home::createScene());
}
