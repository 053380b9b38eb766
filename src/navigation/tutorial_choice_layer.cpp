/*
 * Decides whether the chooser's tutorial is due and builds it as a mask with a working chapter
 * strip and a moving hand. The test relies on the chooser counting its visit only afterwards.
 */
#include "navigation/tutorial_choice_layer.h"

#include "app/store_keys.h"
#include "navigation/chapter_numbering.h"
#include "navigation/character_menu_list.h"
#include "net/network_tool.h"
#include "widgets/popups.h"

bool chapterChoiceTutorialDue() {
    const bool firstVisit = store().getInt(key::chooserVisits) == 0;
    // A step of "null" reads as 0.
    const int step = NetworkTool::stringToint(networkTool->UserInfo.steps);
    return firstVisit || step == TutorialStep::none || step == TutorialStep::skipped;
}

bool TutorialChoiceLayer::init() {
    Sprite& mask = *addBackdrop(*this, 30);
    // The strip needs this length when it is made, so it is set first.
    currentSelectChapterLength = selectedChapterCounts().records;
    mask.add(CharacterMenuList::create(), 31);
    addSprite(mask, languageArt("tutorial_choose_chapter_btn.png"), at(0.4f, 0.26f), 31);
    addSprite(mask, commonArt("tutorial_arrow.png"), at(0.8f, 0.15f), 31);

    Sprite* hand = addSprite(mask, languageArt("tutorial_hand.png"), at(0.88f, 0.05f), 100);
    const engine::Action swipe = engine::moveBy(2, at(-0.12f, 0));
    // Each swipe is followed by its reverse, so the hand is back at its start every four seconds
    // and does not drift.
    hand->run(engine::forever(engine::sequence({swipe, engine::reversed(swipe)})));
    return true;
}
