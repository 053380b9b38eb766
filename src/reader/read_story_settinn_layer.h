#pragma once

#include "widgets/app_layer.h"

// A settings popup that stands on its own: an opacity slider, and speed buttons that all lead to the home menu.
// No scene opens it.
class ReadStorySettinnLayer : public AppLayer<ReadStorySettinnLayer> {
public:
    bool init() override;

private:
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void YesCallBack();

    bool sliderGrabbed = false;
    Label* transparencyLabel = nullptr;
};
