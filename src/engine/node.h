#pragma once

#include "engine/action.h"
#include "engine/geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

class Canvas;

template <class T>
using Handle = std::shared_ptr<T>;

// Constructs a node and runs its init(); null when that fails.
template <class T, class... Args>
Handle<T> make(Args&&... args) {
    auto node = std::make_shared<T>(std::forward<Args>(args)...);
    return node->init() ? node : nullptr;
}

// The one finger, in window coordinates.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

struct TouchListener {
    // Returning true claims the touch; only a claimed touch brings moves and an end.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved{};
    std::function<void(const Touch&)> ended{};
    // A claim keeps the touch from the listeners behind.
    bool swallows = false;
};

inline constexpr int backKey = 6;
using KeyListener = std::function<void(int keyCode)>;

// An element of the scene graph. It owns its children, actions, scheduled callbacks and listeners; the last three
// work only while it is on stage. A removed node lives to the end of the frame, so anything may be removed at any time.
class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int noTag = -1;

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The second step of creation, run by make().
    virtual bool init() { return true; }

    // Where the anchor lies, from the lower-left corner of the parent's content box.
    Vec2 position;
    // A fraction of the node's own size.
    Vec2 anchor;
    Vec2 scale{1, 1};
    bool visible = true;
    int tag = noTag;
    // These three affect what the node itself draws, not its children. It turns clockwise about its centre.
    float rotation = 0;
    std::uint8_t opacity = 255;
    Color color = white;

    void setScale(float both) { scale = {both, both}; }
    // The content size, before scaling.
    virtual Size size() const { return contentSize; }
    void setSize(Size size) { contentSize = size; }
    Rect contentBox() const { return {0, 0, size().width, size().height}; }

    Placement placementInParent() const;
    Placement placementInWindow() const;
    Vec2 toLocal(Vec2 windowPoint) const { return placementInWindow().undo(windowPoint); }
    Rect boxInWindow() const { return placementInWindow().apply(contentBox()); }
    // Whether this node and all above it are visible.
    bool isShown() const;
    // Whether it is shown, with that point of the window in its box.
    bool isUnder(Vec2 location) const { return isShown() && boxInWindow().contains(location); }

    // Children draw after their parent, by z, then in the order added. Returns the child, for a field to point at.
    template <class T>
    T* add(Handle<T> child, int z = 0) {
        T* added = child.get();
        adopt(std::move(child), z);
        return added;
    }
    template <class T>
    T* add(Handle<T> child, int z, int childTag) {
        child->tag = childTag;
        return add(std::move(child), z);
    }
    // The first child with that tag, or null.
    template <class T = Node>
    T* child(int childTag) const {
        return dynamic_cast<T*>(findChild(childTag));
    }
    // Removes the first child with that tag, if there is one.
    void removeChild(int childTag);
    // Also ends the actions and scheduled callbacks of the node and all below it.
    void removeFromParent();
    Node* parent() const { return parentNode; }
    // In drawing order.
    const std::vector<Handle<Node>>& children() const { return childNodes; }
    int z() const { return zOrder; }
    bool isOnStage() const { return onStage; }

    void run(Action action);
    void stopActions();

    // A scheduled callback is a member of the node itself, and is its own key: scheduling it again keeps one, with
    // its clock running and the new interval. One that is scheduled during a frame first runs in the next.
    template <class T>
    void scheduleEveryFrame(void (T::*step)()) {
        schedule(static_cast<Step>(step), 0, true);
    }
    template <class T>
    void scheduleEvery(float seconds, void (T::*step)()) {
        schedule(static_cast<Step>(step), seconds, true);
    }
    template <class T>
    void scheduleOnce(float seconds, void (T::*step)()) {
        schedule(static_cast<Step>(step), seconds, false);
    }
    template <class T>
    void unschedule(void (T::*step)()) {
        cancel(static_cast<Step>(step));
    }
    void unscheduleAll();

    // Listeners are asked front to back, wherever their node stands and whether or not it is visible.
    void addTouchListener(TouchListener listener);
    void addKeyListener(KeyListener listener);

    // Draws the node itself, in its own coordinates.
    virtual void draw(Canvas&) const {}
    // The shape, in the node's own coordinates, outside which its children are not drawn.
    virtual std::optional<Polygon> clipShape() const { return std::nullopt; }

private:
    friend class ActionRun;
    friend class Director;
    friend class InputRouter;

    using Step = void (Node::*)();
    struct Timer {
        Step step;
        int intervalFrames;
        bool repeats;
        std::uint64_t scheduledInFrame;
        int elapsedFrames = 0;
    };

    void adopt(Handle<Node> child, int z);
    Node* findChild(int childTag) const;
    void schedule(Step step, float seconds, bool repeats);
    void cancel(Step step);
    void setOnStage(bool on);
    // Appends this node and all below it, in drawing order.
    void collect(std::vector<Node*>& nodes);
    void advanceActions();
    void advanceTimers(std::uint64_t frame);

    Size contentSize;
    Node* parentNode = nullptr;
    std::vector<Handle<Node>> childNodes;
    int zOrder = 0;
    bool onStage = false;
    std::vector<std::shared_ptr<ActionRun>> actions;
    unsigned latestMove = 0;
    std::vector<Timer> timers;
    // Orders the owners of callbacks by when each first scheduled one; 0 until then.
    std::uint64_t schedulingRank = 0;
    std::vector<std::shared_ptr<TouchListener>> touchListeners;
    std::vector<KeyListener> keyListeners;
};

} // namespace engine
