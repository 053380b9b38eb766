#pragma once

#include "profile/form_scene.h"

// The scene in which the player gives a first and a last name, on the first launch and later from the settings.
// The names stay on the device.
class NameSetting : public AppLayer<NameSetting, FormScene> {
public:
    bool init() override;

    // Nothing calls these: a check for names of more than ten bytes, a slide that makes room for a keyboard, and the
    // poll of a request that would send the name.
    void onClickInputName();
    void backGroundIsMoveUp();
    void backGroundIsMoveDown();
    void requestSetUserName();

private:
    enum PopupKind { EmptyName = 1, NetworkFailed = 2, EnterName = 3, NameTooLong = 4 };

    EditBox* addNameColumn(const std::string& captionKey, float x, Size boxSize);
    void setInitName();

    void menuIsOkCallback();
    void menuIsBackCallback();
    void menuFirstCallback() {}
    void keyReleased(int keyCode) override;
    void textChanged(EditBox& box, const std::string& text) override;
    Message message(int kind) const override;

    void slideBackground(Vec2 target);
    void openLock(float seconds);
    void checkMove() { moveLocked = false; }

    EditBox* firstNameBox = nullptr;
    EditBox* lastNameBox = nullptr;
    Sprite* backgroundSprite = nullptr;
    std::string overLongName;
    bool moveLocked = false;
    std::string storedFirstName;
    std::string storedLastName;
};
