#pragma once

#include "widgets/layout.h"

// What the popups of many scenes have in common.

inline constexpr int tagRequestLayer = 99;
inline constexpr int tagLoadingLayer = 100;
inline constexpr int tagExitPopup = 200;
inline constexpr int tagTutorialLayer = 888;

// A popup that is built once waits out of view: far away, or two window heights up.
void park(Node& popup);
void parkAbove(Node& popup);
void bringIntoView(Node& popup);

// The translucent backdrop, centred on the window.
Sprite* addBackdrop(Node& parent, int z);
// The same, enlarged on tablets.
Sprite* addScaledBackdrop(Node& parent, int z);
// The panels of the large and the small popups, centred on the window at z 10.
Sprite* addLargePanel(Node& parent);
Sprite* addSmallPanel(Node& parent);
// The close button for the corner of a large panel, placed in window coordinates.
Handle<Button> largePopupCloseButton(std::function<void()> onPress);

// A small popup with an OK button, for the scene to add. The texts are shown as given.
Handle<Layer> messagePopup(const std::string& title, const std::string& content, std::function<void()> onOk,
                           int menuZ = 20);
// "No Network Detected" over "Network connection is not available".
Handle<Layer> noNetworkPopup(std::function<void()> onOk, int menuZ = 20);
// The question whether to leave the app.
Handle<Layer> exitPopup(std::function<void()> onYes, std::function<void()> onNo);
