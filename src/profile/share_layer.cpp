/*
 * Builds the share popup and the invitation text behind its buttons. init creates the panel first,
 * because addChoice places captions and buttons by the panel's size. The callbacks hand the text
 * to equipmentTool, which does the sharing.
 */
#include "profile/share_layer.h"

#include "app/settings.h"
#include "net/network_tool.h"
#include "platform/equipment_tool.h"
#include "resources/global_language.h"
#include "widgets/popups.h"

// The app sentence, the store link and the code stand on three lines. The code is read from
// InvitationStatus at the time of the call, so a tap sends the one held then, not the one held
// when the popup opened.
std::string inviteShareText(const std::string& appName) {
    return GlobalLanguage::inviteByAppName(appName) + "\n" + settings::storeLinkPrefix + APPLE_ID + "\n" +
           sentence("Invite Code") + networkTool->InvitationStatus.share_code;
}

bool ShareLayer::init() {
    addBackdrop(*this, 10);
    sharePanel = addLargePanel(*this);
    const Size panel = sharePanel->size();
    addCentredLabel(*sharePanel, "Share Your Invite Code", popupTitleFont(), 0.95f * panel.width, panel.at(0.5f, 0.88f),
                    12);
    const auto facebook = addChoice("share_facebook.png", "Facebook", 0.2f, &ShareLayer::facebookDataCallback);
    const auto email = addChoice("share_e_mail.png", "Email", 0.5f, &ShareLayer::emailCallback);
    const auto twitter = addChoice("share_twitter.png", "Twitter", 0.8f, &ShareLayer::twitterCallback);
    addMenu(*sharePanel, {facebook, email, twitter}, 10);
    return true;
}

// The returned button isn't on the panel yet: the caller has to pass it to addMenu.
Handle<Button> ShareLayer::addChoice(const std::string& picture, const std::string& caption, float x,
                                     void (ShareLayer::*callback)()) {
    const Size panel = sharePanel->size();
    addCentredLabel(*sharePanel, caption, popupContentFont(), panel.width, panel.at(x, 0.3f), 12);
    return button(languageArt(picture), panel.at(x, 0.5f), callback);
}

void ShareLayer::facebookDataCallback() {
    equipmentTool->shareFacebook(inviteShareText(APPLE_NAME), "", APPLE_ID);
}

void ShareLayer::emailCallback() {
    equipmentTool->sendEmail(APPLE_NAME, EMAIL_ADDRESS, inviteShareText(APPLE_NAME), MailKind::Share);
}

void ShareLayer::twitterCallback() {
    equipmentTool->shareTwitter(inviteShareText(APPLE_NAME), "", APPLE_ID);
}

// Passes on the bare code, without the app sentence or the store link.
void ShareLayer::instargamCallback() {
    equipmentTool->shareInstagram(networkTool->InvitationStatus.share_code, "", "");
}
