#pragma once

#include "desktop/offscreen.h"
#include "desktop/options.h"
#include "drive/recording_speaker.h"
#include "engine/node.h"

namespace drive {

// A sprite, button or label that touches the window.
struct Sight {
    const engine::Node* node = nullptr;
    // A label has a text and no picture.
    std::string picture;
    std::optional<std::string> text;
    engine::Rect box;
    // What clipping and the window's edges leave of the box.
    engine::Rect seen;
    bool isEnabledButton = false;
};

// One run of the real app on the real engine, without a window, a sound card or a wall clock. Input goes to
// engine::director() and engine::keyboard(). There is one session at a time, and each starts as a new process would.
class Session {
public:
    // Launches the app and runs one frame.
    explicit Session(const desktop::Options& options);
    ~Session();

    void runFrames(int count);
    // Waits until no request is in flight (5 s at most), then runs one frame.
    void settle();
    void enterBackground() { runtime.enterBackground(); }
    void enterForeground() { runtime.enterForeground(); }
    // Shows a scene or popup class of the app alone; false when there is no such class.
    bool open(const std::string& className);
    static std::vector<std::string> classNames();

    // The running scene's layer and its class; during a transition, the incoming one.
    engine::Node* layer() const;
    std::string sceneName() const;
    // In drawing order.
    std::vector<Sight> look() const;
    bool saveScreenshot(const std::filesystem::path& file);
    // What the screen shows within a box in the window, in rows from the top.
    std::vector<engine::Color> colorsIn(engine::Rect box);
    bool isSoundPaused() const { return speaker.paused; }
    // What has happened since the last call.
    std::vector<Event> takeEvents();

private:
    std::vector<Event> events;
    desktop::Offscreen screen;
    RecordingSpeaker speaker{events};
    engine::Runtime runtime;
};

} // namespace drive
