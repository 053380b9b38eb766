#pragma once

#include "widgets/app_layer.h"
#include "widgets/popups.h"

// The base of a scene or popup that waits for the server: `class Home : public AppLayer<Home, PollingLayer>`.
// It keeps the wait layer, and counts the frames of a poll until the answer comes or the time is up.
class PollingLayer : public Layer {
public:
    static constexpr int pollTimeoutFrames = 1800;

protected:
    enum class Poll { Waiting, Answered, TimedOut };

    // Adds the wait layer, parked. It takes no touches, so the scene's own flags must block its buttons.
    void addWaitLayer();
    void showWaitLayer();
    void hideWaitLayer();
    // Adds a message popup as the child `tagRequestLayer`.
    void showRequestLayer(Handle<Layer> popup, int z = 20);

    // Runs `step` every frame, counting from 0.
    template <class T>
    void startPoll(void (T::*step)()) {
        pollFrames = 0;
        scheduleEveryFrame(step);
    }

    // For `step` to call once a frame. With an answer, or else in the 1800th frame, it stops the step; a time-out
    // also takes the wait layer away.
    template <class T>
    Poll poll(void (T::*step)(), bool answered) {
        const Poll outcome = countFrame(answered);
        if (outcome != Poll::Waiting) unschedule(step);
        return outcome;
    }

    int pollFrames = 0;

private:
    Poll countFrame(bool answered);
};
