#pragma once

#include "shell/picture_fetching_layer.h"

class NewLayer;
class RateUsLayer;

// The hub the player comes back to between stories. While a popup, the tutorial or a request is up it holds the lock
// `subTouchSign`, under which its own buttons, its touches and the back key do nothing.
class Home : public AppLayer<Home, PictureFetchingLayer> {
public:
    static constexpr int tagLibraryLayer = 88;

    bool init() override;

    // No button is bound to these.
    void RateUsCallback();
    void NewsCallback();
    void LibraryCallback();
    void MyCodeCallback() {}
    void feedbackLayerHide();
    // Fetches every character's head and background picture, then opens the story chooser.
    void downloadRes();

private:
    enum class RequestKind { OtherApps = 0, Pictures = 1, Invitation = 2 };

    void addButtons();
    void greetNewcomer();
    void addInviteCodeLabel(Node& background);
    Rect invitationZone() const;
    bool touchBegan(const Touch& touch) override;
    void keyReleased(int keyCode) override;

    void ResumGameCallback();
    void PrologueCallback();
    void ChooseStoryCallback();
    void FeedbackCallback();
    void SettingCallback();
    void WebViewCallback();
    void skepTutorialCallbakc();

    // Popups.
    Handle<Layer> createCloseLayer();
    void showCloseLayer();
    void HintCloseLayer();
    void okExitCallback();
    void noExitCallback();
    void addParkedPopups();
    void rateUsLayerHide();
    void RateUsOKCallback();
    void newsLayerHide();
    void createLibraryLayer();
    Handle<Layer> createRequestLayer();
    void libraryLayerHide();

    // Requests.
    void beginRequest(RequestKind kind);
    void abandonRequest();
    // Whether the request may go on; after a time-out it shows the request popup.
    bool succeeded(Poll outcome);
    void InviteFriendCallback();
    void GotToInviteFriend();
    void checkRequestInviteFriend();
    void checkRequestLibrary();
    void fetchLibraryIcon();
    void requestUpdata_NewsPic();
    void requestUpdata_HeadPic();
    void goToChooseStory();

    // The other apps' icon addresses, cut after their last "/", and which of them is being fetched.
    std::vector<std::string> libPicBaseUrls;
    std::vector<std::string> libPicNames;
    std::size_t libPicIndex = 0;
    RequestKind requestKind = RequestKind::OtherApps;

    Button* privacyButton = nullptr;
    Button* resumeButton = nullptr;
    Layer* feedbackLayer = nullptr;
    RateUsLayer* rateUsLayer = nullptr;
    NewLayer* newsLayer = nullptr;
    Label* inviteCodeLabel = nullptr;
};
