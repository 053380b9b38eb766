#pragma once

#include "widgets/app_layer.h"

// The scene after the prologue, in which the player picks the lead whose story to follow.
class PrologueNextLoading : public AppLayer<PrologueNextLoading> {
public:
    bool init() override;

    // Opens the story chooser. No button is bound to it.
    void chapter5Callback();

private:
    bool touchBegan(const Touch& touch) override;
    void menuIsBackCallback();
    void chapter1Callback() { follow(0); }
    void chapter2Callback() { follow(1); }
    void chapter3Callback() { follow(2); }
    void chapter4Callback() { follow(3); }
    void follow(int character);

    Label* detailsLabel = nullptr;
};
