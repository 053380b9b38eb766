// The start-up scene's data chain and its retry popup.

#include "shell/startup_scene.h"

#include "app/store_keys.h"
#include "net/network_tool.h"
#include "widgets/loading_download.h"

namespace {

// The version that a server without a resource pack reports.
constexpr const char* noPack = "0";

} // namespace

void StartupScene::Rerequest() {
    popupOpen = false;
    removeChild(tagRequestLayer);
    showWaitLayer();
    switch (startupStage) {
    case Stage::UserData: return askForUserData();
    case Stage::ResourceVersion: return askForResourceVersion();
    case Stage::HeadPictures: return askForHeadPics();
    case Stage::Catalogue: return askForCatalogue();
    }
}

void StartupScene::askForUserData() {
    networkTool->requestUpdataUser();
    startPoll(&StartupScene::requestUpdataUser);
    // Keeps the start button still and tells requestUpdataUser that there is a wait layer to take
    // down.
    requestBusy = true;
}

void StartupScene::askForHeadPics() {
    headPicIndex = 0;
    // With no head pictures there is no poll to go on from, so the news follows at once.
    if (!fetchHeadPic(&StartupScene::requestUpdata_HeadPic)) askForNews();
}

void StartupScene::requestUpdata_HeadPic() {
    if (succeeded(pollHeadPics(&StartupScene::requestUpdata_HeadPic, hasHeadPicArrived()), "a head picture")) {
        askForNews();
    }
}

void StartupScene::askForNews() {
    // From here the chain runs behind a usable start screen: the button works again, and pressing
    // it cuts the chain short through unscheduleAll.
    requestBusy = false;
    hideWaitLayer();
    networkTool->requestGetNews();
    startPoll(&StartupScene::requestUpdata_NewsData);
}

void StartupScene::requestUpdata_NewsData() {
    GetNewsRecord& news = networkTool->GetNewsRequest;
    if (!succeeded(poll(&StartupScene::requestUpdata_NewsData, news.takeAnswer()), "the news")) return;

    // askForNewsPic reads the name at index 0, so an empty list has to skip it.
    if (news.items.empty()) return askForCatalogue();
    for (const NewsItem& item : news.items)
        newsPicNames.push_back(item.image);
    newsPicIndex = 0;
    // A news picture that will not come is not worth asking for again: the retry skips ahead.
    startupStage = Stage::ResourceVersion;
    askForNewsPic();
}

void StartupScene::askForNewsPic() {
    downloadNewsPic(networkTool->resServerUrl, newsPicNames[newsPicIndex]);
    startPoll(&StartupScene::requestUpdata_NewsPic);
}

void StartupScene::requestUpdata_NewsPic() {
    if (!succeeded(poll(&StartupScene::requestUpdata_NewsPic, hasNewsPicArrived()), "a news picture")) return;
    // With three names the index goes 0, 1, 2; the third arrival makes it 3 and the catalogue
    // follows.
    if (++newsPicIndex < newsPicNames.size()) {
        askForNewsPic();
    } else {
        askForCatalogue();
    }
}

void StartupScene::askForCatalogue() {
    // Replaces the stage that the news pictures left, so a time-out here resends the catalogue
    // instead of skipping it.
    startupStage = Stage::Catalogue;
    networkTool->requestChapterPrice();
    startPoll(&StartupScene::requestCommodityData);
}

void StartupScene::requestCommodityData() {
    const bool answered = networkTool->ChapterPriceRequest.takeAnswer();
    if (succeeded(poll(&StartupScene::requestCommodityData, answered), "the catalogue")) askForResourceVersion();
}

void StartupScene::askForResourceVersion() {
    startupStage = Stage::ResourceVersion;
    networkTool->requestCheckResVersion();
    startPoll(&StartupScene::requestDownloadRes);
}

void StartupScene::requestDownloadRes() {
    CheckResVersionRecord& check = networkTool->CheckResVersionRequest;
    if (!succeeded(poll(&StartupScene::requestDownloadRes, check.takeAnswer()), "the resource version")) return;

    // A retry that resumed at the catalogue or at this step put up a wait layer, which comes down
    // here.
    requestBusy = false;
    hideWaitLayer();
    // Any difference counts, not just a higher number: with "3" stored, a reported "4" or "2"
    // opens the download scene and "3" does not. noPack stays here whatever is stored.
    if (check.res_version != noPack && check.res_version != store().getString(key::resourceVersion)) {
        director().replaceScene(LoadingDownload::createScene());
    }
}

bool StartupScene::succeeded(Poll outcome, const char* awaited) {
    if (outcome == Poll::TimedOut) {
        logInfo("timed out waiting for ", awaited);
        showRequestLayer(createRequestLayer());
    }
    return outcome == Poll::Answered;
}

Handle<Layer> StartupScene::createRequestLayer() {
    // Blocks the start button while the popup is up; Rerequest, bound here, clears it.
    popupOpen = true;
    return messagePopup(sentence("No Network Detected"), sentence("Network_failed"), bound(&StartupScene::Rerequest));
}
