/*
 * Builds the three-part invite code form, trims what is typed, and sends the joined code to the
 * server. A press of OK runs isOkCallback, which starts a poll, and isRequestInvit then watches
 * for acceptance, refusal or a time-out. Acceptance leads on to popuUnlock and the closing
 * message. These steps share popupOpen, and the reward popup may set it again after this code has
 * cleared it.
 */
#include "profile/invite_scene.h"

#include "net/network_tool.h"
#include "profile/input_rules.h"

#include <algorithm>

// Boxes and dashes are both anchored on the left, so these x values are left edges: box, dash,
// box, dash, box.
void InviteScene::addCodeBoxes(Size frameSize) {
    codeBox1 = addCodeBox(frameSize, 0.15f);
    addDash(0.29f);
    codeBox2 = addCodeBox(frameSize, 0.36f);
    addDash(0.49f);
    codeBox3 = addCodeBox(frameSize, 0.55f);
}

EditBox* InviteScene::addCodeBox(Size frameSize, float x) {
    EditBox* box = addEditBox(*background, {frameSize.width / 2, frameSize.height}, at(x, 0.1f), 5);
    box->anchor = middleLeft;
    box->prefersCapitals = true;
    box->maxLength = 3;
    return box;
}

void InviteScene::addDash(float x) {
    const Font font = fileFont(plainFontFile, phoneOrTablet(50, 80));
    Label* dash = addLabel(*background, "-", font, at(x, phoneOrTablet(0.155f, 0.13f)), 12);
    dash->anchor = upperLeft;
    dash->maxLineWidth = windowSize().width;
    dash->scale.x = 1.5f;
}

// Text that is accepted whole returns early and isn't written back. Otherwise the box is cut to
// its accepted start: if the third of three characters is refused, the first two stay.
void InviteScene::textChanged(EditBox& box, const std::string& text) {
    FormScene::textChanged(box, text);
    const std::string accepted(leadingCodeCharacters(text));
    if (!text.empty() && accepted == text) {
        logInfo("normal");
        return;
    }
    for (std::size_t i = 0; i < accepted.size(); ++i)
        logInfo("normal2");
    box.setText(accepted);
}

void InviteScene::onClickInputName() {
    logInfo("str:", codeBox1->text());
    logInfo("str1:", codeBox2->text());
    logInfo("str2:", codeBox3->text());
    // A copy, because the loop rewrites the box and the log afterwards compares the old text with
    // the new.
    const std::string first = codeBox1->text();
    for (EditBox* box : codeBoxes())
        box->setText(asciiUpperCase(box->text()));
    if (!first.empty()) logInfo(first == codeBox1->text() ? "str:" : "transform_str:", codeBox1->text());
}

void InviteScene::isOkCallback() {
    if (isBlocked()) return;
    popupOpen = true;
    if (std::ranges::any_of(codeBoxes(), [](const EditBox* box) { return box->text().empty(); })) {
        logInfo("the invite code is incomplete");
        showMessage(EnterCode);
        return;
    }
    // AB1, C2D and 3EF go out as AB1-C2D-3EF.
    networkTool->requestInvitationRecord(codeBox1->text() + "-" + codeBox2->text() + "-" + codeBox3->text());
    startPoll(&InviteScene::isRequestInvit);
    showWaitLayer();
}

void InviteScene::isRequestInvit() {
    auto& request = networkTool->InvitationRecordRequest;
    // Read before the state is reset below, since the reset would lose the difference between an
    // accepted and a refused code.
    const bool accepted = request.answered();
    const Poll outcome = poll(&InviteScene::isRequestInvit, accepted || request.failed());
    if (outcome == Poll::TimedOut) showMessage(NetworkFailed);
    if (outcome != Poll::Answered) return;

    request.state = RequestState::no;
    if (!accepted) {
        hideWaitLayer();
        showMessage(CodeRefused);
        return;
    }
    showNewStatus();
    // Must come before popuUnlock, because Unlock sets the flag to true when the reward popup
    // opens.
    popupOpen = false;
    popuUnlock();
    // Added last, so that it lies above the reward.
    showMessage(CodeAccepted);
}

FormScene::Message InviteScene::message(int kind) const {
    const std::string title = sentence("Invite Friend");
    switch (kind) {
    case EnterCode: return {title, sentence("Please enter code!")};
    case NetworkFailed: return {title, sentence("Network_failed")};
    case CodeRefused: return {title, sentence("Operation failed！")};
    case CodeAccepted: return {title, sentence("Successful operation!")};
    default: return {title, ""};
    }
}
