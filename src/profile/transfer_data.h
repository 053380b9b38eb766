#pragma once

#include "engine/text_input.h"
#include "widgets/polling_layer.h"

// The scene that moves a player's progress to another device: the old device fetches its transfer code, and the new
// one sends that code to take the progress over.
class TransferData : public AppLayer<TransferData, PollingLayer> {
public:
    bool init() override;

private:
    enum class Request { None, TransferCode, TransferData };

    void touchEnded(const Touch& touch) override;
    void onClickTrackLastNameNode(bool open);

    void getTransferDataCallback();
    void setTransferDataCallback();
    void menuIsBackCallback();
    void send(Request kind);
    void checkRequestTransferCode();
    void checkRequestTransferData();
    // One frame of either poll: true when the answer is there. A time-out offers to try again.
    bool awaitAnswer(void (TransferData::*step)(), bool answered);

    Handle<Layer> createRequestLayer();
    void Rerequest();
    void closeRequestLayerCallback();

    engine::TextField* codeField = nullptr;
    Sprite* background = nullptr;
    Sprite* inputBox = nullptr;
    Label* codeLabel = nullptr;
    Request requestKind = Request::None;
};
