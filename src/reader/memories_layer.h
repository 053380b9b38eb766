#pragma once

#include "engine/text_input.h"
#include "widgets/app_layer.h"

// A panel with a picture, a text field and two share buttons that do nothing. The reader keeps one parked and never
// shows it.
class MemoriesLayer : public AppLayer<MemoriesLayer> {
public:
    bool init() override;

private:
    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void shareFacebookCallback() {}
    void shareTwitterCallback() {}

    Sprite* memoriesPicture = nullptr;
    engine::TextField* memoriesTextField = nullptr;
};
