/*
 * Sets the reading scene up and hands over to the scene that follows it. createSceneFor makes a
 * reader, whose init opens the script, builds the popups, boxes and stage, and then already plays
 * the first line. Reading it can end the chapter, so a hand-over may happen before the reader is
 * on stage; handOver covers both cases and leaves the result in nextScene. Position, branch and
 * reading mode are globals, so openScript and endChapter decide what the next reader finds in
 * them.
 */
#include "reader/read_story.h"

#include "app/store_keys.h"
#include "navigation/next_chapter_loading.h"
#include "navigation/prologue_next_loading.h"
#include "reader/memories_layer.h"
#include "reader/quit_read_stroy_layer.h"
#include "reader/reading_place.h"
#include "reader/script_text.h"
#include "widgets/popups.h"

namespace {

constexpr int popupZ = 20;

// Fast-forward and rewind wait for no fade.
engine::Transition transitionFor(ReadMode mode) {
    return mode == ReadMode::Normal ? engine::fade(1) : engine::Transition{};
}

} // namespace

Handle<Scene> ReadStory::createSceneFor(std::shared_ptr<const StoryScript> script, std::string music) {
    const auto reader = make<ReadStory>(std::move(script), std::move(music));
    // No reader comes back when init returns false, which happens when openScript can't load the
    // script.
    if (!reader) return leaveReaderForHome();
    if (reader->nextScene) return reader->nextScene;
    auto scene = make<Scene>();
    scene->add(reader);
    return scene;
}

bool ReadStory::init() {
    g_isColoseMemoriesLayer = g_isColoseQuitLayer = g_isColoseSettingLayer = true;
    if (!openScript()) return false;

    menuBar = add(createMenu(), 10);
    menuBar->position = at(0.5f, 1.02f);
    addPopups();
    addTextBoxes();
    addStage();
    const auto leave = button(commonArt("story_sign_out.png"), at(0.95f, 0.92f), &ReadStory::backChoiceCallback);
    backButton = leave.get();
    addMenu(*this, {leave}, 3);

    listenToTouches(Swallow::Yes);
    // Comes after the popups, boxes and stage, because playing a line writes to their labels and
    // sprites at once.
    readFirstLine();
    listenToKeys();
    return true;
}

bool ReadStory::openScript() {
    // A script that was passed in means that the reading goes on, so the line number and the
    // branch in the globals stay untouched.
    if (scriptLines) {
        countReaderVisit();
        return true;
    }
    // Tested before this visit is counted: a stored count of 1 starts without restoring, 2
    // restores.
    if (G_isResumeGame && store().getInt(key::readerVisits) > 1) restoreReadingPlace();
    countReaderVisit();
    scriptLines = StoryScript::load(selectedScriptPath());
    if (!scriptLines) return false;

    if (!scriptLines->isShown(g_logCount)) g_logCount = 0;
    g_theSelectBranch = G_isResumeGame ? store().getInt(key::savedBranch) : noBranch;
    return true;
}

void ReadStory::addPopups() {
    settingLayer = add(createSettingLayer(), popupZ);
    addCloseButton(*settingLayer, at(0.91f, phoneOrTablet(0.88f, 0.81f)), &ReadStory::closeSettingLayerCallback);
    park(*settingLayer);

    memoriesLayer = add(MemoriesLayer::createLayer(), popupZ);
    addCloseButton(*memoriesLayer, at(0.9f, 0.8f), &ReadStory::closeMemorLayerCallback);
    park(*memoriesLayer);

    quitLayer = add(QuitReadStroyLayer::createLayer(), popupZ);
    addCloseButton(*quitLayer, phoneOrTablet(at(0.78f, 0.76f), at(0.85f, 0.735f)), &ReadStory::closeQuitLayerCallback);
    park(*quitLayer);
}

void ReadStory::addCloseButton(Layer& popup, Vec2 place, void (ReadStory::*callback)()) {
    addMenu(popup, {button(commonArt("cloose_btn.png"), place, callback)}, 21);
}

void ReadStory::addTextBoxes() {
    const Vec2 nameCorner = at(0, phoneOrTablet(0.16f, 0.125f));
    nameBox = addSprite(*this, commonArt("story_chapter_name_black.png"), nameCorner, lowerLeft, 9);
    setNameBgSize(getCharSize(playerName()));
    dialogBox = addSprite(*this, commonArt("conversation_dialog_black.png"), {0, 0}, lowerLeft, 8);
    hintSprite = addSprite(*dialogBox, languageArt("point_0.png"), dialogBox->size().at(0.9f, 0.1f), lowerLeft, 9);
    applyBoxOpacity();

    const Font nameFont = fileFont(storyFontFile, phoneOrTablet(48, 50));
    nameLabel = addLabel(*this, "", nameFont, at(0.05f, phoneOrTablet(0.18f, 0.25f)), 10, engine::white);
    nameLabel->anchor = lowerLeft;
    nameLabel->maxLineWidth = windowSize().width;
}

void ReadStory::addStage() {
    const std::string placeholder = languageArt("point_0.png");
    backgroundSprite = addSprite(*this, placeholder, at(0.5f, 0.5f));
    backgroundSprite->setScale(phoneOrTablet(1.3f, 2.3f));
    for (Sprite*& figure : characterSprites) {
        figure = addSprite(*this, placeholder, at(0.5f, 0), lowerCentre, 1);
        figure->setScale(phoneOrTablet(0.85f, 1.8f));
        figure->visible = false;
    }
}

void ReadStory::endChapter() {
    // The mode is a global that the next scene would inherit, so it goes back to Normal here; the
    // local copy still picks the transition below.
    const ReadMode mode = std::exchange(g_readSpeedType, ReadMode::Normal);
    // With -1 as the width, ReadNextLog no longer takes a dialogue as being revealed, as a reveal
    // of 0 is already past it.
    firstLineWidth = secondLineWidth = noReveal;
    g_logCount = 0;

    if (G_isPrologue) {
        store().setBool(key::lastReadIsPrologue, true);
        G_isPrologue = false;
        handOver(&PrologueNextLoading::createScene, engine::fade(1));
    } else {
        handOver(&NextChapterLoading::createScene, transitionFor(mode));
    }
}

void ReadStory::rebuildForNewBackground() {
    g_isReplaceBg = true;
    handOver([this] { return createSceneFor(scriptLines, currentMusic); }, transitionFor(g_readSpeedType));
}

void ReadStory::handOver(const std::function<Handle<Scene>()>& createNext, engine::Transition transition) {
    unscheduleAll();
    stopActions();
    // During set-up the change of scene is the caller's, who gets the next scene in place of the reader's.
    const bool isRunning = isOnStage();
    if (isRunning) director().exitRunningScene();
    // Kept in both cases: createSceneFor returns it if the hand-over came during init, and
    // activeReader looks in it for the reader that took over.
    nextScene = createNext();
    if (isRunning) director().replaceScene(nextScene, transition);
}
