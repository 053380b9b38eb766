#include "profile/form_scene.h"

#include <cmath>

Handle<Layer> FormScene::createRequestLayer() {
    const auto [title, content] = message(popupKind);
    return messagePopup(title, content, [this] { createRequestLayerCallBack(); });
}

void FormScene::createRequestLayerCallBack() {
    pollFrames = 0;
    popupOpen = requestBusy = false;
    removeChild(tagRequestLayer);
}

void FormScene::showMessage(int kind) {
    popupKind = kind;
    showRequestLayer(createRequestLayer());
}

void FormScene::blockWithMessage(int kind) {
    showMessage(kind);
    popupOpen = requestBusy = true;
}

EditBox* FormScene::addEditBox(Node& owner, Size boxSize, Vec2 place, int order) {
    EditBox* box = owner.add(make<EditBox>(boxSize, languageArt("juxing_1"), std::trunc(boxSize.height / 2)), order);
    box->position = place;
    box->setTextColor(engine::black);
    box->setPlaceholder("", engine::white);
    box->delegate = this;
    return box;
}

void FormScene::editingBegan(EditBox& box) {
    logInfo("editBox ", &box, " DidBegin !");
}

void FormScene::editingEnded(EditBox& box) {
    logInfo("editBox ", &box, " DidEnd !");
}

void FormScene::textChanged(EditBox& box, const std::string& text) {
    logInfo("editBox ", &box, " TextChanged, text: ", text, " ");
}

void FormScene::returnPressed(EditBox& box) {
    logInfo("editBox ", &box, " was returned !");
}
