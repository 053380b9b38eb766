/*
 * Runs both sides of a transfer in one scene: fetching a code, and sending a typed one. Both
 * buttons go through send, which remembers the kind of request and starts the matching poll. The
 * polls share awaitAnswer for the wait layer and the time-out, and codeLabel shows either the
 * fetched code or the refusal. After a time-out, the retry popup repeats the remembered request.
 */
#include "profile/transfer_data.h"

#include "net/network_tool.h"
#include "shell/setting_scene.h"

namespace {

constexpr int tagCodeLabel = 66;
constexpr Color noticeGrey{100, 100, 100};
// The server's answer to a transfer code that it doesn't know, and what stands there once that has been dealt with.
constexpr const char* refusedCode = "500";
constexpr const char* handledCode = "ohter";

// The retry popup hides the whole scene, so the buttons and the box beneath it must not hear a tap.
class CoveringLayer : public Layer {
public:
    CoveringLayer() { listenToTouches(Swallow::Yes); }
};

} // namespace

bool TransferData::init() {
    background = addSprite(*this, languageArt("bg@2x.png"), {0, 0}, lowerLeft, 1);
    codeLabel = addLabel(*background, "please get Code", systemFont(43, "Helvetica"), at(0.5f, 0.8f), 5, engine::white);
    codeLabel->tag = tagCodeLabel;

    inputBox = addSprite(*background, languageArt("InputBox@2x.png"), at(0.5f, 0.4f), 6);
    codeField = background->add(make<engine::TextField>("", fileFont(inputFontFile, 50)), 7);
    codeField->setTextColor(engine::black);
    codeField->position = inputBox->position;

    // The two ok buttons look the same: the upper one fetches a code, the lower one, beneath the
    // input box, sends the typed code.
    const std::vector buttons{
        button(languageArt("ok@2x.png"), at(0.5f, 0.6f), &TransferData::getTransferDataCallback),
        button(languageArt("ok@2x.png"), at(0.5f, 0.25f), &TransferData::setTransferDataCallback),
        button(languageArt("back@2x.png"), at(1, 1) - Vec2{100, 100}, &TransferData::menuIsBackCallback),
    };
    addMenu(*background, buttons, 10);

    addWaitLayer();
    // Needs addWaitLayer to have run, since that is what puts this child in place.
    parkAbove(*child(tagLoadingLayer));
    listenToTouches(Swallow::No);
    return true;
}

void TransferData::touchEnded(const Touch& touch) {
    // Hidden before the tap is judged: in the opposite order, a tap on the input box would close
    // the keyboard it had just opened.
    engine::keyboard().hide();
    onClickTrackLastNameNode(Rect::around(inputBox->position, inputBox->size()).encloses(touch.location));
}

void TransferData::onClickTrackLastNameNode(bool open) {
    open ? codeField->beginEditing() : codeField->endEditing();
    // The label, the box and the buttons are children of the background and slide with it. The
    // target is a fixed place, so repeated taps don't add up.
    background->run(engine::moveTo(0.2f, at(0, open ? 0.1f : 0)));
}

void TransferData::getTransferDataCallback() {
    send(Request::TransferCode);
}

void TransferData::setTransferDataCallback() {
    // Must be set before send. A retry calls send directly and doesn't read the box again.
    networkTool->TransferCodeRequest.transferCode = codeField->text();
    send(Request::TransferData);
}

void TransferData::menuIsBackCallback() {
    director().replaceScene(SettingScene::createScene());
}

void TransferData::send(Request kind) {
    requestKind = kind;
    showWaitLayer();
    if (kind == Request::TransferCode) {
        networkTool->requestTransferCode();
        startPoll(&TransferData::checkRequestTransferCode);
    } else {
        // A refusal that came after an earlier poll gave up must not count for this request.
        networkTool->TransferDataRequest.code.clear();
        networkTool->requestTransferData();
        startPoll(&TransferData::checkRequestTransferData);
    }
}

void TransferData::checkRequestTransferCode() {
    auto& request = networkTool->TransferCodeRequest;
    if (!awaitAnswer(&TransferData::checkRequestTransferCode, request.takeAnswer())) return;
    codeLabel->text = request.transferCode;
}

void TransferData::checkRequestTransferData() {
    auto& request = networkTool->TransferDataRequest;
    const bool refused = request.code == refusedCode;
    // takeAnswer comes first so that it runs on a refusal too; with the operands swapped, a
    // refusal would skip it and leave an answer untaken.
    awaitAnswer(&TransferData::checkRequestTransferData, request.takeAnswer() || refused);
    if (!refused) return;
    codeLabel->text = "参数填写错误,请重新填写！";
    // Overwritten so that this refusal isn't found again by a later look at the code.
    request.code = handledCode;
}

// Returns answered rather than the poll's outcome, so callers get false both while waiting and
// after a time-out.
bool TransferData::awaitAnswer(void (TransferData::*step)(), bool answered) {
    if (poll(step, answered) == Poll::TimedOut) showRequestLayer(createRequestLayer());
    if (answered) hideWaitLayer();
    return answered;
}

Handle<Layer> TransferData::createRequestLayer() {
    Handle<Layer> popup = make<CoveringLayer>();
    const Size panel = addSprite(*popup, languageArt("popup-1@2x.png"), at(0.5f, 0.5f), 20)->size();
    addLabel(*popup, "place request network!", systemFont(50, "Helvetica"), at(0.5f, 0.7f), 20, noticeGrey);
    const std::string picture = languageArt("share@2x.png");
    const auto retry = button(picture, panel.at(0.5f, 0.5f), &TransferData::Rerequest);
    const auto close = button(picture, panel.at(0.9f, 0.9f), &TransferData::closeRequestLayerCallback);
    addMenu(*popup, {retry, close}, 20);
    return popup;
}

// The popup covers the scene, so it goes first; requestKind still holds the request that timed
// out.
void TransferData::Rerequest() {
    closeRequestLayerCallback();
    send(requestKind);
}

void TransferData::closeRequestLayerCallback() {
    removeChild(tagRequestLayer);
}
