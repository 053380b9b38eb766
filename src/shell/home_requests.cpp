// What the home menu asks of the servers: the invitation status, the other apps and the characters' pictures.

#include "shell/home.h"

#include "navigation/choose_story.h"
#include "net/network_tool.h"
#include "profile/invite_scene.h"
#include "resources/file_names.h"
#include "resources/res_manager.h"

void Home::beginRequest(RequestKind kind) {
    // Locks the menu before the request goes out: InviteFriendCallback and LibraryCallback do
    // nothing while subTouchSign is set, so a second tap cannot start another request.
    subTouchSign = true;
    requestKind = kind;
    showWaitLayer();
}

void Home::abandonRequest() {
    hideWaitLayer();
    subTouchSign = false;
}

bool Home::succeeded(Poll outcome) {
    // Poll::Waiting falls through to false without a popup, so a step that returns on false simply
    // looks again on a later frame.
    if (outcome == Poll::TimedOut) showRequestLayer(createRequestLayer());
    return outcome == Poll::Answered;
}

void Home::InviteFriendCallback() {
    if (!subTouchSign) GotToInviteFriend();
}

void Home::GotToInviteFriend() {
    beginRequest(RequestKind::Invitation);
    networkTool->requestGetInvitation();
    startPoll(&Home::checkRequestInviteFriend);
}

void Home::checkRequestInviteFriend() {
    if (!succeeded(poll(&Home::checkRequestInviteFriend, networkTool->GetInvitationRequest.takeAnswer()))) return;
    subTouchSign = false;
    director().replaceScene(InviteScene::createScene());
}

void Home::LibraryCallback() {
    if (subTouchSign) return;
    beginRequest(RequestKind::OtherApps);
    networkTool->requestLibraryData(LIBRARY_DAMAIN_NAME, APPLE_BUNDLE_ID);
    startPoll(&Home::checkRequestLibrary);
}

void Home::checkRequestLibrary() {
    PolledState& request = networkTool->LibraryDataRequest;
    // A failure ends the wait just as an answer does. failed() stands first so that takeAnswer is
    // not called on a failed request, and the check below can still tell the two apart.
    if (!succeeded(poll(&Home::checkRequestLibrary, request.failed() || request.takeAnswer()))) return;
    if (request.failed()) return abandonRequest();

    // Emptied first, or a second visit would append to the icons of the last one.
    libPicBaseUrls.clear();
    libPicNames.clear();
    for (const TextMap& app : networkTool->libraryApps) {
        const std::string icon = textOf(app, "icon");
        libPicNames.push_back(fileNameOf(icon));
        // Cuts the file name off the end to leave the base address: if fileNameOf makes "c.png" of
        // "a/b/c.png", the first 9 - 5 = 4 characters remain, "a/b/". The name must already be
        // pushed, as back() reads it.
        libPicBaseUrls.push_back(icon.substr(0, icon.size() - libPicNames.back().size()));
    }
    libPicIndex = 0;
    requestKind = RequestKind::Pictures;
    fetchLibraryIcon();
}

// Opens the list once no icon is left to fetch.
void Home::fetchLibraryIcon() {
    if (libPicIndex < libPicNames.size()) {
        downloadNewsPic(libPicBaseUrls[libPicIndex], libPicNames[libPicIndex]);
        startPoll(&Home::requestUpdata_NewsPic);
    } else {
        createLibraryLayer();
        hideWaitLayer();
    }
}

void Home::requestUpdata_NewsPic() {
    if (!succeeded(poll(&Home::requestUpdata_NewsPic, hasNewsPicArrived()))) return;
    resManager->setDownloadNewsState(RequestState::no);
    ++libPicIndex;
    fetchLibraryIcon();
}

void Home::downloadRes() {
    const TextMaps characters = networkTool->getUpdataUse_AllCharacters();
    for (const char* picture : {"avatar", "bgpic"}) {
        for (const TextMap& character : characters)
            headPicNames.push_back(textOf(character, picture));
    }
    beginRequest(RequestKind::Pictures);
    headPicIndex = 0;
    // An empty list starts no poll that could end the wait, so the wait layer and the lock are
    // taken back at once.
    if (!fetchHeadPic(&Home::requestUpdata_HeadPic)) abandonRequest();
}

void Home::requestUpdata_HeadPic() {
    // A picture that ends in an error counts as done, so the list moves on instead of running into
    // the time-out.
    const bool ended = hasHeadPicArrived() || resManager->getDownloadHeadState() == RequestState::error;
    if (!succeeded(pollHeadPics(&Home::requestUpdata_HeadPic, ended))) return;
    hideWaitLayer();
    scheduleOnce(0.1f, &Home::goToChooseStory);
}

void Home::goToChooseStory() {
    director().replaceScene(ChooseStory::createScene());
}
