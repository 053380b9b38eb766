/*
 * Moves the wait layer in and out of view, and decides for each frame of a poll whether it goes
 * on, is answered or has timed out. addWaitLayer() must run first, since showing and hiding
 * dereference the child found by its tag.
 */
#include "widgets/polling_layer.h"

#include "widgets/loading_res.h"

void PollingLayer::addWaitLayer() {
    park(*add(LoadingRes::createLayer(), 100, tagLoadingLayer));
}

void PollingLayer::showWaitLayer() {
    bringIntoView(*child(tagLoadingLayer));
}

void PollingLayer::hideWaitLayer() {
    park(*child(tagLoadingLayer));
}

void PollingLayer::showRequestLayer(Handle<Layer> popup, int z) {
    add(std::move(popup), z, tagRequestLayer);
}

PollingLayer::Poll PollingLayer::countFrame(bool answered) {
    logInfo(++pollFrames);
    // An answer that arrives in the 1800th frame still counts as an answer, not as a time-out.
    if (!answered && pollFrames < pollTimeoutFrames) return Poll::Waiting;
    pollFrames = 0;
    if (answered) return Poll::Answered;
    // After an answer the wait layer stays in view until the scene hides it.
    hideWaitLayer();
    return Poll::TimedOut;
}
