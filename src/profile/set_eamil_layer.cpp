/*
 * Lets the player enter an e-mail address, stores it on the device and sends it to the server.
 * init builds the form and fills in the stored address. changeCallback checks and saves the input,
 * then starts the poll requestSetEmail, which ends in a system message or a network error popup.
 * requestBusy and popupKind carry the state of the request from one to the other.
 */
#include "profile/set_eamil_layer.h"

#include "app/store_keys.h"
#include "net/network_tool.h"
#include "platform/equipment_tool.h"
#include "profile/input_rules.h"
#include "shell/setting_scene.h"

namespace {

void addExplanation(Sprite& background) {
    const Size area = background.size();
    // The longer headings would run into the phone's back button.
    const Vec2 heading = phoneOrTablet(area.at(hasLongSentences() ? 0.42f : 0.5f, 0.86f), area.at(0.5f, 0.78f));
    addLabel(background, sentence("email01"), systemFont(phoneOrTablet(60, 110)), heading, 12);

    const Font font = systemFont(phoneOrTablet(44, 70));
    addLabel(background, sentence("email02"), font, area.at(0.5f, 0.5f), 12);
    addLabel(background, sentence("email03"), font, area.at(0.5f, 0.44f), 12);
    Label* note = addLabel(background, sentence("email04"), font, area.at(0.5f, 0.3f), 12);
    note->box = {area.width, 110};
    note->align = Align::Centre;
}

} // namespace

bool SetEamilLayer::init() {
    Sprite& background = *addSprite(*this, backgroundPicture(), at(0.5f, 0.5f), 10);
    addExplanation(background);

    const Vec2 inputPlace = background.size().at(0.5f, 0.65f);
    const auto frame = button(commonArt("e_mail_adress_input_box.png"), inputPlace, &SetEamilLayer::inputBoxCallback);
    const auto back = button(languageArt("back_btn.png"), at(0.9f, 0.9f), &SetEamilLayer::menuIsBackCallback);
    const auto ok = button(languageArt("ok_btn.png"), at(0.5f, 0.1f), &SetEamilLayer::changeCallback);
    addMenu(*this, {ok, frame, back}, 10);
    // Narrower than the frame by a tenth of the window: a frame 600 wide in a window of 1000 gives
    // a box of 500. The box is centred on the frame, so the text keeps a margin on both sides.
    const Size boxSize{frame->size().width - 0.1f * windowSize().width, frame->size().height};
    emailBox = addEditBox(*this, boxSize, inputPlace, 11);
    emailBox->setText(store().getString(key::email));

    hideKeyboardOnTouch();
    addWaitLayer();
    listenToKeys();
    return true;
}

void SetEamilLayer::changeCallback() {
    if (isBlocked()) return;
    const std::string& address = emailBox->text();
    if (!isEmailAddress(address)) {
        // Failing the check has two messages, one for an empty box and one for a malformed
        // address. Nothing is stored or sent in either case.
        blockWithMessage(address.empty() ? EmptyAddress : WrongAddress);
        return;
    }
    // Stored and flushed before the request goes out, so the address stays on the device even if
    // the server doesn't answer.
    store().setString(key::email, address);
    store().flush();

    showWaitLayer();
    networkTool->requestSetEmail(address);
    startPoll(&SetEamilLayer::requestSetEmail);
    requestBusy = true;
    // The message that requestSetEmail shows if the poll times out.
    popupKind = NetworkFailed;
}

void SetEamilLayer::requestSetEmail() {
    auto& request = networkTool->SetEmailRequest;
    const Poll outcome = poll(&SetEamilLayer::requestSetEmail, request.answered());
    if (outcome == Poll::Waiting) return;
    // Both outcomes reset the state, so that an answer already handled isn't left for the next
    // request's poll.
    request.state = RequestState::no;
    if (outcome == Poll::TimedOut) {
        blockWithMessage(popupKind);
        return;
    }
    hideWaitLayer();
    requestBusy = false;
    // The scene stays open after a success; the player leaves it with the back button or the back
    // key.
    equipmentTool->SystemPopuAndTitle(sentence("Email Setting"), sentence("Successful operation!"));
}

void SetEamilLayer::menuIsBackCallback() {
    if (isBlocked()) return;
    keyboard().hide();
    director().replaceScene(SettingScene::createScene());
}

void SetEamilLayer::keyReleased(int keyCode) {
    if (keyCode != engine::backKey) return;
    popupOpen ? createRequestLayerCallBack() : menuIsBackCallback();
}

FormScene::Message SetEamilLayer::message(int kind) const {
    const std::string title = sentence("Email Setting");
    switch (kind) {
    case EmptyAddress: return {title, "email can not empty!"};
    case WrongAddress: return {title, sentence("Please input the correct email!")};
    case NetworkFailed: return {title, sentence("Network_failed")};
    default: return {};
    }
}
