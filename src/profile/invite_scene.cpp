#include "profile/invite_scene.h"

#include "net/network_tool.h"
#include "platform/equipment_tool.h"
#include "profile/share_layer.h"
#include "shell/home.h"

namespace {

constexpr float slideSeconds = 0.2f;

// The packaged code is the same on every installation, so it only stands in until the server has named one.
const std::string& ownCode() {
    const std::string& fromServer = networkTool->InvitationStatus.share_code;
    return fromServer.empty() ? networkTool->UserInfo.share_code : fromServer;
}

} // namespace

bool InviteScene::init() {
    popupKind = EnterCode;
    background = addSprite(*this, backgroundPicture(), at(0.5f, 0.5f), 1);
    addTitle("Invite Title1", 0.83f, 0.81f);
    addTitle("Invite Title2", 0.76f, 0.74f);
    addSharePopup();
    const Size frameSize = addButtons();
    addOwnCode();
    showShareFlower();
    addTitle("Invite Title3", 0.44f, 0.42f);
    addTitle("Invite Title4", 0.38f, 0.36f);
    showOtherFlower();
    addCodeBoxes(frameSize);
    addWaitLayer();
    popuUnlock();
    listenToKeys();
    return true;
}

void InviteScene::addTitle(const std::string& sentenceKey, float phoneY, float tabletY) {
    const Font font = systemFont(phoneOrTablet(deviceLanguage() == Language::French ? 37 : 32, 52));
    Label* title = addLabel(*background, sentence(sentenceKey), font, at(0, phoneOrTablet(phoneY, tabletY)), 12);
    title->anchor = upperLeft;
    title->box.width = windowSize().width;
    title->align = Align::Centre;
}

void InviteScene::addSharePopup() {
    ShareLayer& popup = *add(ShareLayer::createLayer(), 10, tagSharePopup);
    parkAbove(popup);
    addMenu(popup, {largePopupCloseButton(bound(&InviteScene::closeShareLayerCallback))}, 11);
}

Size InviteScene::addButtons() {
    const auto frame = [this](float x, void (InviteScene::*callback)()) {
        auto halfWide = button(languageArt("name_input_box.png"), at(x, 0.1f), callback);
        halfWide->scale.x = 0.5f;
        return halfWide;
    };
    const std::vector buttons{
        button(languageArt("home_btn.png"), at(0.9f, 0.9f), &InviteScene::BackHomeCallback),
        button(languageArt("invite_code_share_btn.png"), at(0.5f, 0.5f), &InviteScene::ShareCodeCallback),
        button(languageArt("ok_btn.png"), at(0.8f, 0.1f), &InviteScene::isOkCallback),
        frame(0.2f, &InviteScene::InputCodeCallback),
        frame(0.4f, &InviteScene::InputCodeCallback1),
        frame(0.6f, &InviteScene::InputCodeCallback2),
    };
    addMenu(*background, buttons, 3);
    return buttons.back()->size();
}

void InviteScene::addOwnCode() {
    const Font font = systemFont(phoneOrTablet(hasLongSentences() ? 55 : 58, 90), "Helvetica");
    const Vec2 captionPlace = at(hasLongSentences() ? 0.04f : 0.1f, 0.9f);
    addLabel(*background, sentence("Your Invite Code") + ":", font, captionPlace, 10)->anchor = middleLeft;
    shareCodeLabel = addLabel(*background, ownCode(), font, at(phoneOrTablet(0.5f, 0.48f), 0.9f), 10);
    shareCodeLabel->anchor = middleLeft;
    shareCodeLabel->tag = tagShareCodeLabel;
}

void InviteScene::showShareFlower() {
    addMarkerRow(networkTool->InvitationStatus.share_num, 0.62f);
}

void InviteScene::showOtherFlower() {
    addMarkerRow(networkTool->InvitationStatus.share_others, 0.23f);
}

void InviteScene::addMarkerRow(const std::string& counter, float y) {
    const int lit = NetworkTool::stringToint(counter);
    const Vec2 step{phoneOrTablet(90.0f, 140.0f), 0};
    for (int i = 0; i < invitationsForReward; ++i) {
        const std::string picture = commonArt(i < lit ? "share_code.png" : "share_code_grey.png");
        addSprite(*background, picture, at(0.2f, y) + step * i, 5)->tag = tagMarker;
    }
}

void InviteScene::showNewStatus() {
    hideWaitLayer();
    shareCodeLabel->text = ownCode();
    while (background->child(tagMarker))
        background->removeChild(tagMarker);
    showShareFlower();
    showOtherFlower();
}

void InviteScene::ShareCodeCallback() {
    if (isBlocked()) return;
    const std::string appName = sentence("appName");
    equipmentTool->sendEmail(appName, "", inviteShareText(appName), MailKind::Share);
}

void InviteScene::closeShareLayerCallback() {
    popupOpen = false;
    parkAbove(*child(tagSharePopup));
}

void InviteScene::BackHomeCallback() {
    if (isBlocked()) return;
    director().replaceScene(Home::createScene());
}

void InviteScene::keyReleased(int keyCode) {
    logInfo("KeyCode", keyCode);
    if (keyCode != engine::backKey) return;
    child(tagRequestLayer) ? createRequestLayerCallBack() : BackHomeCallback();
}

void InviteScene::isRequestGetInvit() {
    const Poll outcome = poll(&InviteScene::isRequestGetInvit, networkTool->GetInvitationRequest.takeAnswer());
    if (outcome == Poll::Answered) showNewStatus();
    if (outcome == Poll::TimedOut) shareCodeLabel->text = "GET AGAIN";
}

void InviteScene::backGroundMove() {
    bgMoved = true;
    background->run(engine::moveTo(slideSeconds, at(0.5f, 1.03f)));
}

void InviteScene::backGroundMoveBack() {
    keyboard().hide();
    background->run(engine::moveTo(slideSeconds, at(0.5f, 0.5f)));
    checkMove();
}

void InviteScene::checkMove() {
    bgMoving = true;
    scheduleOnce(slideSeconds, &InviteScene::bgIsMoveing);
}
