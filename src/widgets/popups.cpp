/*
 * Makes the backdrops, panels and buttons that popups share, and puts whole small popups together
 * from them. Parking changes just the position, so a parked popup stays in its parent and can be
 * brought back at once. The small popups come from a temporary PopupForSmall, of which the
 * returned layer is what remains.
 */
#include "widgets/popups.h"

#include "widgets/popup_for_small.h"

void park(Node& popup) {
    // Far above the taller of the two layouts, which is 1536 high.
    popup.position = {0, 4000};
}

void parkAbove(Node& popup) {
    // In a window 750 high this is 1500 up.
    popup.position = at(0, 2);
}

void bringIntoView(Node& popup) {
    popup.position = {0, 0};
}

Sprite* addBackdrop(Node& parent, int z) {
    return addSprite(parent, languageArt("touming_bg.png"), at(0.5f, 0.5f), z);
}

Sprite* addScaledBackdrop(Node& parent, int z) {
    Sprite* backdrop = addBackdrop(parent, z);
    if (isTablet()) backdrop->setScale(2.2f);
    return backdrop;
}

Sprite* addLargePanel(Node& parent) {
    return addSprite(parent, commonArt("popup_big_bg.png"), at(0.5f, 0.5f), 10);
}

Sprite* addSmallPanel(Node& parent) {
    return addSprite(parent, commonArt("popup_small_bg.png"), at(0.5f, 0.5f), 10);
}

Handle<Button> largePopupCloseButton(std::function<void()> onPress) {
    // Both points are computed whichever layout is in use, as they are plain arguments.
    const Vec2 corner = phoneOrTablet(at(0.9f, 0.85f), at(0.91f, 0.795f));
    return imageButton(commonArt("cloose_btn.png"), corner, std::move(onPress));
}

Handle<Layer> messagePopup(const std::string& title, const std::string& content, std::function<void()> onOk,
                           int menuZ) {
    PopupForSmall popup;
    popup.setTitle(title);
    popup.setContent(content);
    const auto ok = imageButton(languageArt("ok_btn.png"), popup.getOKbuttonPot(), std::move(onOk));
    // The button's place is in window coordinates, so the menu goes into the layer and not into
    // the panel. The local popup dies on return, and the returned handle keeps the layer alive.
    addMenu(*popup.getThisLayer(), {ok}, menuZ);
    return popup.getThisLayer();
}

Handle<Layer> noNetworkPopup(std::function<void()> onOk, int menuZ) {
    return messagePopup(sentence("No Network Detected"), sentence("Network connection is not available"),
                        std::move(onOk), menuZ);
}

Handle<Layer> exitPopup(std::function<void()> onYes, std::function<void()> onNo) {
    PopupForSmall popup;
    popup.setTitle(sentence("Exit"));
    popup.setContent(sentence("Are you sure to exit this app?"));
    // A fifth of the panel's width, with no height: on a panel 600 wide, Yes stands 120 to the
    // left of the usual OK place and No 120 to the right.
    const Vec2 aside = popup.getBgSize().at(0.2f, 0);
    const auto yes = imageButton(languageArt("yes_btn.png"), popup.getOKbuttonPot() - aside, std::move(onYes));
    const auto no = imageButton(languageArt("no_btn.png"), popup.getOKbuttonPot() + aside, std::move(onNo));
    addMenu(*popup.getThisLayer(), {yes, no}, 100);
    return popup.getThisLayer();
}
