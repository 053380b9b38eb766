#pragma once

#include "widgets/polling_layer.h"

#include <array>

// The invite reward: the player picks one of the four leads, whose endings are then recorded as unlocked, with the
// server and on the device. Closing the popup is up to its owner.
class UnlockLayer : public AppLayer<UnlockLayer, PollingLayer> {
public:
    bool init() override;

    // Nothing calls these. The popup has no content label, so those that would change it do nothing.
    Size getBgSize() const { return bgSize; }
    Vec2 getOKbuttonPot() const { return OKbuttonPot; }
    void setTitle(const std::string& text) { titleLabel->text = text; }
    void setTitleSize(float fontSize) { titleLabel->font.size = fontSize; }
    void setTitlePosition(Vec2 place) { titleLabel->position = place; }
    void setTitleColor(Color tint) { titleLabel->color = tint; }
    void setContent(const std::string& text);
    void setContentSize(float fontSize);
    void setContentPosition(Vec2 place);
    void setContentColor(Color tint);
    void showPopup() { maskSprite->position = windowSize.at(0.5f, 0.5f); }
    void closePopup() { maskSprite->position = windowSize.at(0.5f, 3); }

private:
    static constexpr int leadCount = 4;

    void addLeadButtons();
    void CheckunLockEndingChapter(int index);

    void unLock1Callback() { unLockEndingChapter(0); }
    void unLock2Callback() { unLockEndingChapter(1); }
    void unLock3Callback() { unLockEndingChapter(2); }
    void unLock4Callback() { unLockEndingChapter(3); }
    void unLockEndingChapter(int index);
    void sendRequest();
    void requestTheUnlock();
    void announceUnlocked() const;
    Handle<Layer> createRequestLayer();
    void Rerequest();

    Size windowSize;
    Size bgSize;
    Vec2 OKbuttonPot;
    Sprite* maskSprite = nullptr;
    Label* titleLabel = nullptr;
    Label* contentLabel = nullptr;
    bool requestBusy = false;
    // The store key of each ending entry that was requested.
    std::vector<std::string> commodityKey;
    std::string characterName;
    std::string characterId;
    std::string endingSorts;
    std::array<Button*, leadCount> unlockedMarks{};
};
