/*
 * Asks whether to go home and does the leaving through leaveReaderForHome, which also serves
 * ReadStory::createSceneFor when a reader can't be set up and so must not rely on an open popup.
 */
#include "reader/quit_read_stroy_layer.h"

#include "resources/play_backguroun_music.h"
#include "shell/home.h"
#include "widgets/popups.h"

bool QuitReadStroyLayer::init() {
    addScaledBackdrop(*this, 9);
    Sprite& panel = *addSmallPanel(*this);
    const Size panelSize = panel.size();
    addLabel(panel, sentence("Exit"), systemFont(phoneOrTablet(G_popup_title_fonts_size, 60)),
             panelSize.at(0.5f, phoneOrTablet(0.86f, 0.9f)), 2);
    addLabel(panel, sentence("Return to home screen ?"), systemFont(G_popup_content_fonts_size),
             panelSize.at(0.5f, 0.6f), 2);
    addMenu(panel, {button(languageArt("ok_btn.png"), panelSize.at(0.5f, 0.2f), &QuitReadStroyLayer::YesCallBack)}, 5);
    return true;
}

void QuitReadStroyLayer::YesCallBack() {
    g_isColoseQuitLayer = true;
    director().replaceScene(leaveReaderForHome());
}

Handle<Scene> leaveReaderForHome() {
    playBackgurounMusic->stopAllMusic();
    // Only leaving ends the prologue's way to the choice of a lead; a player who stays reads on towards it.
    G_isPrologue = false;
    auto home = Home::createScene();
    // These globals outlive the reader. Left as they are, they would hand the old line number and
    // the old pace to the next one.
    g_logCount = 0;
    g_readSpeedType = ReadMode::Normal;
    playBackgurounMusic->playMusic();
    return home;
}
