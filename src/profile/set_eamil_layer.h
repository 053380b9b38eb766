#pragma once

#include "profile/form_scene.h"

// The scene in which the player gives an e-mail address. The address is stored at once, then sent to the server.
class SetEamilLayer : public AppLayer<SetEamilLayer, FormScene> {
public:
    bool init() override;

private:
    enum PopupKind { EmptyAddress = 1, WrongAddress = 2, NetworkFailed = 3 };

    void changeCallback();
    void requestSetEmail();
    void menuIsBackCallback();
    void inputBoxCallback() {}
    void keyReleased(int keyCode) override;
    Message message(int kind) const override;

    EditBox* emailBox = nullptr;
};
