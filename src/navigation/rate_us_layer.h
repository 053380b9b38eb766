#pragma once

#include "widgets/app_layer.h"

// The "Rate Us" prompt: five stars that light under the finger and keep their count in G_rateTagRate. Its host
// places it, gives it its buttons and hides it again.
class RateUsLayer : public AppLayer<RateUsLayer> {
public:
    bool init() override;

    // Adds the close and the OK button, in one menu at `menuZ`.
    void addButtons(std::function<void()> onClose, std::function<void()> onOk, int menuZ);

private:
    void addTexts();
    void addStars();
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void lightStars(int count);

    Sprite* bgSprite = nullptr;
    std::vector<Sprite*> starList;
};

// Opens a mail to the support address.
void sendFeedbackMail();
// What OK leads to: the store's rating page from three stars up, else the feedback mail.
void submitRating();
