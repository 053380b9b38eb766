/*
 * Starts picture downloads through resManager and reads their outcome back from one state per
 * kind, so two downloads of the same kind must not overlap.
 */
#include "shell/picture_fetching_layer.h"

#include "net/network_tool.h"
#include "resources/res_manager.h"

void PictureFetchingLayer::downloadHeadPic(const std::string& path) {
    // Reset before the request goes out, so that a result that comes at once is not wiped.
    resManager->setDownloadHeadState(RequestState::no);
    resManager->DownloadHeadPic(networkTool->resServerUrl, path);
}

void PictureFetchingLayer::downloadNewsPic(const std::string& base, const std::string& path) {
    resManager->setDownloadNewsState(RequestState::no);
    resManager->DownloadNewsRes(base, path);
}

bool PictureFetchingLayer::hasHeadPicArrived() {
    return resManager->getDownloadHeadState() == RequestState::yes;
}

bool PictureFetchingLayer::hasNewsPicArrived() {
    return resManager->getDownloadNewsState() == RequestState::yes;
}

std::string newsPicture(const std::string& fileName) {
    return resource(SYSTEM_LANGUAGE + "news/" + fileName);
}
