#pragma once

#include "shell/picture_fetching_layer.h"

// The first scene of every run. Creating it fixes the language, records the device and the first start, and decodes
// the start-up data; its button leads to the home menu, or to the name scene for a player who has no name yet.
class StartupScene : public AppLayer<StartupScene, PictureFetchingLayer> {
public:
    bool init() override;

    // The data chain runs from the head pictures through the news, their pictures and the catalogue to the resource
    // version. Its one entry is the retry popup, which only its own time-outs show; the stage is what that resends.
    enum class Stage { UserData = 0, ResourceVersion = 1, HeadPictures = 2, Catalogue = 3 };
    Stage startupStage = Stage::UserData;
    void Rerequest();

private:
    void OpenTheGame();
    void requestUpdataUser();
    void menuStartupCallback();

    void keyReleased(int keyCode) override;
    Handle<Layer> createCloseLayer();
    void showCloseLayer();
    void HintCloseLayer();
    void okExitCallback();
    void noExitCallback();

    // The steps of the chain, each with its poll.
    void askForUserData();
    void askForHeadPics();
    void requestUpdata_HeadPic();
    void askForNews();
    void requestUpdata_NewsData();
    void askForNewsPic();
    void requestUpdata_NewsPic();
    void askForCatalogue();
    void requestCommodityData();
    void askForResourceVersion();
    void requestDownloadRes();
    // Whether the step may go on; after a time-out it offers the retry.
    bool succeeded(Poll outcome, const char* awaited);
    Handle<Layer> createRequestLayer();

    std::vector<std::string> newsPicNames;
    std::size_t newsPicIndex = 0;
    // The start button does nothing while either is set.
    bool requestBusy = false;
    bool popupOpen = false;
};
