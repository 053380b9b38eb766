/*
 * Builds a small panel with one button and logs each touch, without swallowing it from other
 * listeners.
 */
#include "shell/feedback_layer.h"

#include "widgets/popups.h"

bool FeedbackLayer::init() {
    addSmallPanel(*this);
    addMenu(*this, {button(commonArt("share_code.png"), at(0.5f, 0.2f), &FeedbackLayer::sendMsgCallback)}, 10);
    listenToTouches(Swallow::No);
    return true;
}

bool FeedbackLayer::touchBegan(const Touch&) {
    logInfo("touchBegin");
    return true;
}
