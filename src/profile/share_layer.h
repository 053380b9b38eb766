#pragma once

#include "widgets/app_layer.h"

// The invitation that the player passes on: a sentence about the app, its store page and the player's code.
std::string inviteShareText(const std::string& appName);

// The popup that offers three ways to pass the invitation on. Its owner shows and closes it.
class ShareLayer : public AppLayer<ShareLayer> {
public:
    bool init() override;

    // No button is bound to this one.
    void instargamCallback();

private:
    // Adds the caption to the panel, and returns the button above it.
    Handle<Button> addChoice(const std::string& picture, const std::string& caption, float x,
                             void (ShareLayer::*callback)());

    void facebookDataCallback();
    void emailCallback();
    void twitterCallback();

    Sprite* sharePanel = nullptr;
};
