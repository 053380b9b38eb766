/*
 * Draws the rating prompt, lights its stars under the finger and acts on the count when OK is
 * pressed. The count lives in the global G_rateTagRate, which links the stars to submitRating(), a
 * free function that needs no pointer to the layer. The host must call addButtons() after
 * creation, since init() makes no buttons.
 */
#include "navigation/rate_us_layer.h"

#include "platform/equipment_tool.h"
#include "widgets/popups.h"

namespace {

constexpr int starCount = 5;
constexpr int fewestStarsForStore = 3;

std::string starArt(bool lit) {
    return languageArt(lit ? "star.png" : "star_grey.png");
}

} // namespace

bool RateUsLayer::init() {
    // Clears the count of an earlier prompt. If no star is touched it stays 0, and OK then leads
    // to the mail.
    G_rateTagRate = 0;
    addScaledBackdrop(*this, 9);
    bgSprite = addLargePanel(*this);
    addTexts();
    addStars();
    listenToTouches(Swallow::No);
    return true;
}

void RateUsLayer::addButtons(std::function<void()> onClose, std::function<void()> onOk, int menuZ) {
    const auto ok = imageButton(languageArt("ok_btn.png"), at(0.5f, phoneOrTablet(0.25f, 0.27f)), std::move(onOk));
    addMenu(*this, {largePopupCloseButton(std::move(onClose)), ok}, menuZ);
}

void RateUsLayer::addTexts() {
    const Size panel = bgSprite->size();
    addLabel(*bgSprite, sentence("Rate Us"), systemFont(G_popup_title_fonts_size), panel.at(0.5f, 0.9f), 10);

    // Centred text also gets a larger font on phones, 40 instead of 35, and a taller box; tablets
    // use 60 either way.
    const bool centred = deviceLanguage() == Language::French || deviceLanguage() == Language::Japanese;
    const Font font = systemFont(phoneOrTablet(centred ? 40 : 35, 60));
    Label* text = addLabel(*bgSprite, sentence("rateLanguage"), font, panel.at(0.5f, 0.51f), 10);
    text->box = {0.8f * panel.width, (centred ? 0.55f : 0.5f) * panel.height};
    text->align = centred ? Align::Centre : Align::Left;
}

void RateUsLayer::addStars() {
    const Vec2 first = phoneOrTablet(at(0.26f, 0.31f), at(0.27f, 0.25f));
    for (int index = 0; index < starCount; ++index) {
        Sprite* star = addSprite(*bgSprite, starArt(false), first + at(120.0f / 1344, 0) * index, 10);
        star->tag = index;
        starList.push_back(star);
    }
}

bool RateUsLayer::touchBegan(const Touch& touch) {
    // A tap without movement must light stars too.
    touchMoved(touch);
    return true;
}

void RateUsLayer::touchMoved(const Touch& touch) {
    for (const Sprite* star : starList) {
        // Between stars the last count stands, and the lowest a touch can set is 1, from the star
        // with tag 0.
        if (star->boxInWindow().encloses(touch.location)) lightStars(star->tag + 1);
    }
}

void RateUsLayer::lightStars(int count) {
    G_rateTagRate = count;
    // A count of 3 lights tags 0, 1 and 2 and greys 3 and 4, so sliding back lowers the rating.
    for (Sprite* star : starList)
        star->setPicture(starArt(star->tag < count));
}

void sendFeedbackMail() {
    equipmentTool->sendEmail(APPLE_NAME, EMAIL_ADDRESS, "", MailKind::Feedback);
}

void submitRating() {
    if (G_rateTagRate < fewestStarsForStore) {
        sendFeedbackMail();
    } else {
        equipmentTool->openRateURl(APPLE_ID);
    }
}
