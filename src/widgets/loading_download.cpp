/*
 * Starts the download in init() and then polls it from RunGame, which copies the global percentage
 * to the bar and the label. Once the manager is no longer updating, it leaves for the start-up
 * scene. CheckResVersionRequest must hold the pack's address before this layer is created.
 */
#include "widgets/loading_download.h"

#include "net/network_tool.h"
#include "resources/play_backguroun_music.h"
#include "resources/res_manager.h"
#include "shell/startup_scene.h"

namespace {

constexpr int tagProgressFill = 99;
// From here on the bar is shown full.
constexpr int nearlyDone = 99;

} // namespace

bool LoadingDownload::init() {
    // Added before the background but drawn over it, because of z 11 against 0, 1 and 2.
    percentLabel = addCentredLabel(*this, "0％", fileFont(plainFontFile, 50), windowSize().width, at(0.5f, 0.5f), 11);
    percentLabel->anchor = upperCentre;
    addSprite(*this, commonArt("home_bg.jpg"), {0, 0}, lowerLeft, 0);
    addSprite(*this, commonArt("jindu_bg.png"), at(0.3f, 0.5f), lowerLeft, 1);
    progressFill = addSprite(*this, commonArt("jindutiao.png"), at(0.3f, 0.5f), lowerLeft, 2);
    progressFill->tag = tagProgressFill;
    progressFill->scale.x = 0.01f;

    resManager->DownloadRes(networkTool->CheckResVersionRequest.res_url);
    scheduleEveryFrame(&LoadingDownload::RunGame);
    return true;
}

void LoadingDownload::RunGame() {
    // 98 is shown as 98, but 99 and above as 100.
    if (resManager->isUpdating()) return showProgress(G_loadingDownload < nearlyDone ? G_loadingDownload : 100);

    // Stopped before the scene is replaced, so that no later frame asks for a second replacement.
    unschedule(&LoadingDownload::RunGame);
    showProgress(100);
    logInfo("下载完成");
    // The start-up scene starts the title music anew.
    playBackgurounMusic->stopAllMusic();
    director().replaceScene(StartupScene::createScene());
}

void LoadingDownload::showProgress(int percent) {
    // 50 gives a scale of 0.5. The lower-left anchor keeps the left end in place, so the bar grows
    // to the right.
    progressFill->scale.x = percent * 0.01f;
    percentLabel->text = std::to_string(percent) + "%";
}
