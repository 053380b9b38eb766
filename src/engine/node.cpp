#include "engine/node.h"

#include "engine/director.h"

#include <algorithm>

namespace engine {

Node::~Node() {
    for (const Handle<Node>& orphan : childNodes)
        orphan->parentNode = nullptr;
}

Placement Node::placementInParent() const {
    // Measuring can mean laying a text out, which a node anchored at its corner does without.
    const Vec2 anchorPoint = anchor == Vec2{} ? Vec2{} : size().at(anchor.x, anchor.y);
    return {position - anchorPoint * scale, scale};
}

Placement Node::placementInWindow() const {
    return parentNode ? parentNode->placementInWindow().apply(placementInParent()) : placementInParent();
}

bool Node::isShown() const {
    return visible && (!parentNode || parentNode->isShown());
}

void Node::adopt(Handle<Node> child, int z) {
    child->removeFromParent();
    child->parentNode = this;
    child->zOrder = z;
    child->setOnStage(onStage);
    childNodes.insert(std::ranges::upper_bound(childNodes, z, {}, &Node::zOrder), std::move(child));
}

Node* Node::findChild(int childTag) const {
    const auto found = std::ranges::find(childNodes, childTag, &Node::tag);
    return found == childNodes.end() ? nullptr : found->get();
}

void Node::removeChild(int childTag) {
    if (Node* found = findChild(childTag)) found->removeFromParent();
}

void Node::removeFromParent() {
    if (!parentNode) return;
    std::vector<Node*> nodes;
    collect(nodes);
    for (Node* node : nodes) {
        node->onStage = false;
        node->stopActions();
        node->unscheduleAll();
    }
    const Handle<Node> self = shared_from_this();
    director().keepUntilFrameEnd(self);
    std::erase(std::exchange(parentNode, nullptr)->childNodes, self);
}

void Node::setOnStage(bool on) {
    onStage = on;
    for (const Handle<Node>& below : childNodes)
        below->setOnStage(on);
}

void Node::collect(std::vector<Node*>& nodes) {
    nodes.push_back(this);
    for (const Handle<Node>& below : childNodes)
        below->collect(nodes);
}

void Node::run(Action action) {
    actions.push_back(std::make_shared<ActionRun>(std::move(action)));
}

void Node::stopActions() {
    for (const auto& action : actions)
        action->stop();
    actions.clear();
}

void Node::advanceActions() {
    // A copy, since an action's callback can start and stop others.
    for (const auto& action : std::vector(actions)) {
        if (onStage) action->advanceOneFrame(*this);
    }
    std::erase_if(actions, [](const auto& action) { return action->finished(); });
}

void Node::schedule(Step step, float seconds, bool repeats) {
    if (schedulingRank == 0) schedulingRank = director().nextSchedulingRank();
    const int interval = director().framesIn(seconds);
    const auto timer = std::ranges::find(timers, step, &Timer::step);
    if (timer == timers.end()) {
        timers.push_back({step, interval, repeats, director().frameNumber()});
    } else {
        timer->intervalFrames = interval;
        timer->repeats = repeats;
    }
}

void Node::cancel(Step step) {
    std::erase_if(timers, [step](const Timer& timer) { return timer.step == step; });
}

void Node::unscheduleAll() {
    timers.clear();
}

void Node::advanceTimers(std::uint64_t frame) {
    // A callback can schedule and cancel others, so each is looked up again when its turn comes.
    for (const Timer& listed : std::vector(timers)) {
        const auto timer = std::ranges::find(timers, listed.step, &Timer::step);
        if (!onStage || timer == timers.end() || timer->scheduledInFrame == frame) continue;
        if (++timer->elapsedFrames < timer->intervalFrames) continue;
        timer->elapsedFrames = 0;
        if (!timer->repeats) timers.erase(timer);
        (this->*listed.step)();
    }
}

void Node::addTouchListener(TouchListener listener) {
    touchListeners.push_back(std::make_shared<TouchListener>(std::move(listener)));
}

void Node::addKeyListener(KeyListener listener) {
    keyListeners.push_back(std::move(listener));
}

} // namespace engine
