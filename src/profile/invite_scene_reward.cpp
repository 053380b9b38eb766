/*
 * Offers the invite reward once enough invitations are counted, and moves to the home scene after
 * an unlock. popuUnlock decides, Unlock opens the popup and starts a check that runs every frame,
 * and that check schedules the leaving step when the server has answered.
 */
#include "profile/invite_scene.h"

#include "app/store_keys.h"
#include "net/network_tool.h"
#include "profile/unlock_layer.h"
#include "shell/home.h"

#include <algorithm>

namespace {

constexpr int offersPerInstallation = 2;

} // namespace

// The larger counter is compared, so either one alone can reach the limit. An offer counts when
// the popup opens, whether or not a lead is picked: a stored 1 becomes 2, and the next call
// returns early.
void InviteScene::popuUnlock() {
    const auto& status = networkTool->InvitationStatus;
    const int best =
        std::max(NetworkTool::stringToint(status.share_num), NetworkTool::stringToint(status.share_others));
    const int offers = store().getInt(key::rewardOffers);
    if (best < invitationsForReward || offers >= offersPerInstallation) return;
    Unlock();
    store().setInt(key::rewardOffers, offers + 1);
}

void InviteScene::Unlock() {
    UnlockLayer& popup = *add(UnlockLayer::createLayer(), 20, tagRewardPopup);
    popupOpen = true;
    addMenu(popup, {largePopupCloseButton(bound(&InviteScene::closeUnlockLayerCallback))}, 20);
    scheduleEveryFrame(&InviteScene::onClickUnLockIsOk);
}

void InviteScene::closeUnlockLayerCallback() {
    popupOpen = false;
    removeChild(tagRewardPopup);
}

// The popup's own poll consumes the answer in the same frame. This check sees it first because the scene scheduled
// a callback before the popup did.
void InviteScene::onClickUnLockIsOk() {
    if (networkTool->UnlockRequest.answered()) scheduleOnce(1, &InviteScene::onClickUnLockIsOkForOnce);
}

// Runs one second after an answer was seen, and ends the frame check before the scene is replaced.
void InviteScene::onClickUnLockIsOkForOnce() {
    closeUnlockLayerCallback();
    unschedule(&InviteScene::onClickUnLockIsOk);
    director().replaceScene(Home::createScene());
}
