/*
 * Lets the player pick one of four leads after the prologue and passes that choice to the chapter
 * interlude. A button reaches follow() with its character index, and follow() sets the shared
 * selection before it creates the interlude, which reads the selection while it is being built.
 * The "Details" text is a plain label, so touchBegan() tests for it by hand and opens the story
 * chooser.
 */
#include "navigation/prologue_next_loading.h"

#include "app/store_keys.h"
#include "navigation/chapter_numbering.h"
#include "navigation/choose_story.h"
#include "navigation/next_chapter_loading.h"
#include "shell/home.h"

bool PrologueNextLoading::init() {
    const Font font = systemFont(phoneOrTablet(55, 80));
    addSprite(*this, commonArt("home_bg.jpg"), {0, 0}, lowerLeft, 0);
    addLabel(*this, sentence("Who will you fall in love with?"), font, at(0.5f, 0.85f), 12, engine::white);
    const std::vector buttons{
        button(languageArt("back_btn.png"), at(0.9f, 0.85f), &PrologueNextLoading::menuIsBackCallback),
        button(languageArt("renzo_prologue.png"), at(0.3f, 0.65f), &PrologueNextLoading::chapter1Callback),
        button(languageArt("shion_prologue.png"), at(0.7f, 0.65f), &PrologueNextLoading::chapter2Callback),
        button(languageArt("itsuki_prologue.png"), at(0.3f, 0.3f), &PrologueNextLoading::chapter3Callback),
        button(languageArt("takuro_prologue.png"), at(0.7f, 0.3f), &PrologueNextLoading::chapter4Callback),
    };
    addMenu(*this, buttons, 3);
    detailsLabel = addLabel(*this, sentence("Details"), font, at(0.5f, 0.1f), 12, engine::white);

    // While this is true the reader plays the prologue in place of the selected chapter.
    store().setBool(key::lastReadIsPrologue, false);
    listenToTouches(Swallow::No);
    return true;
}

bool PrologueNextLoading::touchBegan(const Touch& touch) {
    // Phones use the label's own box, tablets a fixed area around it: in a window of 2048 by 1536,
    // x from about 819 to 1434 and y from 0 to 230.
    const Rect detailsArea = phoneOrTablet(detailsLabel->boxInWindow(), Rect::between(at(0.4f, 0), at(0.7f, 0.15f)));
    if (detailsArea.encloses(touch.location)) {
        logInfo("Details");
        director().replaceScene(ChooseStory::createScene());
    }
    logInfo("begin");
    return true;
}

void PrologueNextLoading::follow(int character) {
    // Tested before the globals are written, so picking a lead without chapters leaves the earlier
    // selection as it was.
    if (chaptersOf(characterAt(character)).empty()) return;
    currentSelectCharacter = character;
    // The interlude goes on to chapter 1.
    currentSelectChapter = 0;
    logInfo(currentSelectCharacter, "个角色的第", currentSelectChapter, "章");
    director().replaceScene(NextChapterLoading::createScene(), engine::fade(1));
}

void PrologueNextLoading::menuIsBackCallback() {
    logInfo("back");
    unscheduleAll();
    director().replaceScene(Home::createScene());
}

void PrologueNextLoading::chapter5Callback() {
    director().replaceScene(ChooseStory::createScene());
}
