#pragma once

#include "engine/devices.h"
#include "engine/input_router.h"
#include "engine/layer.h"

namespace engine {

struct Transition {
    enum class Kind { Cut, Fade, SlideIn };
    Kind kind = Kind::Cut;
    float seconds = 0;
};

// Through black.
inline Transition fade(float seconds) {
    return {Transition::Kind::Fade, seconds};
}

inline Transition slideInFromRight(float seconds) {
    return {Transition::Kind::SlideIn, seconds};
}

// Runs the scenes: their time, their input, their drawing and the changes between them.
class Director {
public:
    explicit Director(Screen& screen);

    bool hasView() const { return viewOpen; }
    void createView(const std::string& title);
    void setSurfaceFormat(const SurfaceFormat& format) { surfaceFormat = format; }
    // The design area is stretched over the whole screen, each axis on its own.
    void setDesignSize(Size size) { designSize = size; }
    // The screen's size until a design size is set.
    Size windowSize() const;

    void setFrameInterval(float seconds) { interval = seconds; }
    float frameInterval() const { return interval; }
    // How many frames that long takes; at least one.
    int framesIn(float seconds) const;
    std::uint64_t frameNumber() const { return frame; }
    // While the animation is stopped, frames do nothing and no input arrives.
    void stopAnimation();
    void startAnimation() { animating = true; }
    bool isAnimating() const { return animating; }

    // Takes effect at the end of the frame, or after a running transition; of several calls the last one stands.
    // From the call until the new scene is wholly there, no input arrives.
    void replaceScene(Handle<Scene> next, Transition how = {});
    // For tools, between frames: cuts to the scene now, dropping any change that is under way.
    void showAtOnce(Handle<Scene> next);
    // Takes the running scene off stage at once, which stops its callbacks and actions. Twice does no harm.
    void exitRunningScene();
    // During a transition, the incoming one.
    Scene* runningScene() const { return scene.get(); }
    bool inTransition() const { return outgoing != nullptr; }
    bool isChangingScene() const { return pending || inTransition(); }
    // Drawn above every scene. While it has children, they get all the input.
    Node& overlay() { return *overlayRoot; }

    // Asks whoever runs the frames to end the app.
    void quit();
    std::function<void()> onQuit;

    // Actions, then scheduled callbacks, then network answers, then a change of scene.
    void runFrame();
    // Draws unless the screen would look as it does; returns whether it drew.
    bool draw();
    // Makes the next draw a whole one, for a screen that lost its contents.
    void invalidate() { drawn.reset(); }

    bool sceneTakesInput() const { return scene && inputRoot() == scene.get(); }
    // In design coordinates.
    void touchDown(Vec2 location);
    void touchMove(Vec2 location);
    void touchUp(Vec2 location);
    void releaseKey(int keyCode);

private:
    friend class Node;
    void keepUntilFrameEnd(Handle<Node> node) { removed.push_back(std::move(node)); }
    std::uint64_t nextSchedulingRank() { return ++schedulingRanks; }

    std::vector<Node*> nodesOnStage() const;
    void changeScene();
    Node* inputRoot() const;
    DrawList paint() const;

    Screen& screen;
    SurfaceFormat surfaceFormat;
    bool viewOpen = false;
    std::optional<Size> designSize;
    float interval = 1.0f / 60;
    bool animating = true;
    std::uint64_t frame = 0;
    std::uint64_t schedulingRanks = 0;

    Handle<Scene> scene;
    Handle<Scene> outgoing;
    Transition transition;
    int transitionFrame = 0;
    Handle<Scene> pending;
    Transition pendingTransition;
    Handle<Node> overlayRoot;
    std::vector<Handle<Node>> removed;

    InputRouter input;
    std::optional<DrawList> drawn;
};

Director& director();

} // namespace engine
