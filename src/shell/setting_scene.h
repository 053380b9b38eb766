#pragma once

#include "widgets/app_layer.h"

// The settings menu. It offers the player's name; its e-mail button is hidden.
class SettingScene : public AppLayer<SettingScene> {
public:
    bool init() override;

private:
    void keyReleased(int keyCode) override;
    void SetNameCallback();
    void setEmailCallback();
    void BackHomeCallback();
    void TransferDataCallback() {}
};
