#pragma once

#include "widgets/app_layer.h"

// A small popup with one button that does nothing. No scene creates it: the home menu's feedback goes by mail.
class FeedbackLayer : public AppLayer<FeedbackLayer> {
public:
    bool init() override;

private:
    bool touchBegan(const Touch& touch) override;
    void sendMsgCallback() {}
};
