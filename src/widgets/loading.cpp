/*
 * Shows a background, a caption and a spinner for half a second, then stops all music and replaces
 * the scene with the reader.
 */
#include "widgets/loading.h"

#include "reader/read_story.h"
#include "resources/play_backguroun_music.h"

bool Loading::init() {
    addSprite(*this, commonArt("home_bg.jpg"), {0, 0}, lowerLeft, 0);
    addSprite(*this, languageArt("loading_wenzi.png"), at(0.5f, 0.5f), middleLeft, 0);
    // The caption's left edge is at the window's centre, so the spinner stands 100 units to the
    // left of it.
    Sprite* spinner = addSprite(*this, commonArt("loading_img.png"), at(0.5f, 0.5f) - Vec2{100, 0});
    spinner->run(engine::forever(engine::rotate(2, 180)));
    scheduleOnce(0.5f, &Loading::RunGame);
    return true;
}

void Loading::RunGame() {
    logInfo("111111");
    playBackgurounMusic->stopAllMusic();
    director().replaceScene(ReadStory::createScene());
}
