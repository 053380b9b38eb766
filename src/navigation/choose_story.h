#pragma once

#include "widgets/app_layer.h"

// The scene in which the player picks a character and a chapter to read.
class ChooseStory : public AppLayer<ChooseStory> {
public:
    bool init() override;

private:
    void addTutorialIfDue();
    // Marks the endings of that character as unlocked in the store, as the invite reward does.
    void unLockInvite(const std::string& characterId);

    bool touchBegan(const Touch& touch) override;
    void keyReleased(int keyCode) override;
    void menuBackHomeCallback();
};
