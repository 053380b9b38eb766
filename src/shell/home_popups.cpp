// The popups of the home menu. Each holds the menu's lock for as long as it is in view.

#include "shell/home.h"

#include "navigation/rate_us_layer.h"
#include "net/network_tool.h"
#include "shell/library_layer.h"
#include "shell/new_layer.h"

namespace {

constexpr int largePopupZ = 10;
// Orders the buttons inside a popup, while largePopupZ orders the popup within the menu, so the
// equal values do not compete.
constexpr int popupMenuZ = 10;

// A parked popup is already a child of the menu, so showing it just moves it. The call does
// nothing while something else holds the lock, which keeps a second popup from opening over the
// first.
void showParked(Layer& popup) {
    if (subTouchSign) return;
    bringIntoView(popup);
    subTouchSign = true;
}

// Accepts null for a popup that was never created, and releases the lock even then.
void parkAndUnlock(Layer* popup) {
    if (popup) parkAbove(*popup);
    subTouchSign = false;
}

} // namespace

Handle<Layer> Home::createCloseLayer() {
    return exitPopup(bound(&Home::okExitCallback), bound(&Home::noExitCallback));
}

// Does not test the lock, which keyReleased has done. Setting it here keeps another press of the
// back key from adding a second popup under the same tag.
void Home::showCloseLayer() {
    subTouchSign = true;
    add(createCloseLayer(), 100, tagExitPopup);
}

// Removes the popup instead of parking it, as showCloseLayer creates a new one each time.
void Home::HintCloseLayer() {
    removeChild(tagExitPopup);
    subTouchSign = false;
}

void Home::okExitCallback() {
    director().quit();
}

void Home::noExitCallback() {
    HintCloseLayer();
}

// Creates both popups once, out of view, without touching the lock. The members are plain pointers
// to children that the menu owns.
void Home::addParkedPopups() {
    rateUsLayer = add(RateUsLayer::createLayer(), largePopupZ);
    parkAbove(*rateUsLayer);
    rateUsLayer->addButtons(bound(&Home::rateUsLayerHide), bound(&Home::RateUsOKCallback), popupMenuZ);

    newsLayer = add(NewLayer::createLayer(), largePopupZ);
    parkAbove(*newsLayer);
    // The button is centred when there is no news and moves right to 0.65 when there is some; its
    // height is 0.2 on phones and 0.3 on tablets.
    const Vec2 okPlace = at(networkTool->newsList.empty() ? 0.5f : 0.65f, phoneOrTablet(0.2f, 0.3f));
    const auto ok = button(languageArt("ok_btn.png"), okPlace, &Home::newsLayerHide);
    addMenu(*newsLayer, {largePopupCloseButton(bound(&Home::newsLayerHide)), ok}, popupMenuZ);
}

void Home::RateUsCallback() {
    showParked(*rateUsLayer);
}

void Home::rateUsLayerHide() {
    parkAndUnlock(rateUsLayer);
}

void Home::RateUsOKCallback() {
    // Parks the popup and frees the lock before the rating is submitted.
    rateUsLayerHide();
    submitRating();
}

void Home::NewsCallback() {
    showParked(*newsLayer);
}

void Home::newsLayerHide() {
    parkAndUnlock(newsLayer);
}

void Home::feedbackLayerHide() {
    parkAndUnlock(feedbackLayer);
}

// Leaves the lock alone, so the caller must hold it already; libraryLayerHide releases it.
void Home::createLibraryLayer() {
    Layer* library = add(LibraryLayer::createLayer(), largePopupZ, tagLibraryLayer);
    addMenu(*library, {largePopupCloseButton(bound(&Home::libraryLayerHide))}, popupMenuZ);
}

Handle<Layer> Home::createRequestLayer() {
    return noNetworkPopup(bound(&Home::libraryLayerHide));
}

// Closes the request popup as well as the other-apps list.
void Home::libraryLayerHide() {
    subTouchSign = false;
    removeChild(tagRequestLayer);
    removeChild(tagLibraryLayer);
}
