#pragma once

#include "profile/form_scene.h"

#include <array>

// The invite-friends scene: the player's own code, a row of markers for each of the two invitation counters, and three
// boxes for a friend's code. It shows the invitation status that the server last sent, and offers the reward once a
// counter reaches ten.
class InviteScene : public AppLayer<InviteScene, FormScene> {
public:
    bool init() override;

    // Nothing calls these: an upper-casing of the boxes, a slide that makes room for a keyboard, and a poll that
    // would fetch the status again.
    void MyCodeCallback() {}
    void onClickInputName();
    void backGroundMove();
    void backGroundMoveBack();
    void isRequestGetInvit();

private:
    enum PopupKind { EnterCode = 1, NetworkFailed = 2, CodeRefused = 3, CodeAccepted = 5 };

    static constexpr int tagSharePopup = 66;
    static constexpr int tagShareCodeLabel = 66;
    static constexpr int tagMarker = 88;
    static constexpr int tagRewardPopup = 333;
    static constexpr int invitationsForReward = 10;

    // invite_scene.cpp: the layout and the way out.
    void addTitle(const std::string& sentenceKey, float phoneY, float tabletY);
    void addSharePopup();
    // Returns the size of an input frame.
    Size addButtons();
    void addOwnCode();
    void showShareFlower();
    void showOtherFlower();
    void addMarkerRow(const std::string& counter, float y);
    void showNewStatus();
    void ShareCodeCallback();
    void closeShareLayerCallback();
    void BackHomeCallback();
    void keyReleased(int keyCode) override;
    void checkMove();
    void bgIsMoveing() { bgMoving = false; }

    // invite_scene_code.cpp: typing a friend's code and sending it.
    void addCodeBoxes(Size frameSize);
    EditBox* addCodeBox(Size frameSize, float x);
    void addDash(float x);
    std::array<EditBox*, 3> codeBoxes() const { return {codeBox1, codeBox2, codeBox3}; }
    void InputCodeCallback() {}
    void InputCodeCallback1() {}
    void InputCodeCallback2() {}
    void textChanged(EditBox& box, const std::string& text) override;
    void isOkCallback();
    void isRequestInvit();
    Message message(int kind) const override;

    // invite_scene_reward.cpp: offering the reward and leaving once it is taken.
    void popuUnlock();
    void Unlock();
    void closeUnlockLayerCallback();
    void onClickUnLockIsOk();
    void onClickUnLockIsOkForOnce();

    Sprite* background = nullptr;
    EditBox* codeBox1 = nullptr;
    EditBox* codeBox2 = nullptr;
    EditBox* codeBox3 = nullptr;
    Label* shareCodeLabel = nullptr;
    bool bgMoved = false;
    bool bgMoving = false;
};
