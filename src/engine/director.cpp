/*
 * Moves the app on one frame at a time and draws it. A frame advances actions, then timers, then
 * network answers, and only then swaps scenes, so a scene asked for in a callback first waits in
 * `pending`. Drawing compares the new draw list with the last one and tells the screen which area
 * differs. Input goes to the root that inputRoot picks, if there is one.
 */
#include "engine/director.h"

#include "engine/canvas.h"
#include "engine/http.h"
#include "engine/log.h"

#include <algorithm>
#include <cmath>

namespace engine {

Director::Director(Screen& screen) : screen(screen), overlayRoot(make<Node>()) {
    overlayRoot->setOnStage(true);
}

void Director::createView(const std::string& title) {
    screen.open(title, surfaceFormat);
    viewOpen = true;
}

Size Director::windowSize() const {
    return designSize.value_or(screen.size());
}

int Director::framesIn(float seconds) const {
    // At least one, as paint() divides by it. At 60 frames a second, 0.5 seconds give 30.
    return std::max(1, static_cast<int>(std::lround(seconds / interval)));
}

void Director::stopAnimation() {
    animating = false;
    input.cancelTouch();
}

void Director::replaceScene(Handle<Scene> next, Transition how) {
    if (pending) keepUntilFrameEnd(pending);
    pending = std::move(next);
    pendingTransition = how;
}

void Director::showAtOnce(Handle<Scene> next) {
    replaceScene(std::move(next));
    // Counts the running transition as over, so changeScene drops its outgoing scene and takes the
    // new one in the same call.
    transitionFrame = framesIn(transition.seconds);
    changeScene();
}

void Director::exitRunningScene() {
    if (scene) scene->setOnStage(false);
}

void Director::quit() {
    if (onQuit) onQuit();
}

std::vector<Node*> Director::nodesOnStage() const {
    std::vector<Node*> nodes;
    for (Node* root : std::initializer_list<Node*>{outgoing.get(), scene.get(), overlayRoot.get()}) {
        if (root && root->isOnStage()) root->collect(nodes);
    }
    return nodes;
}

void Director::runFrame() {
    if (!animating) return;
    ++frame;
    for (Node* node : nodesOnStage())
        node->advanceActions();

    // Gathered anew, since actions may have changed the tree.
    std::vector<Node*> owners = nodesOnStage();
    std::erase_if(owners, [](const Node* node) { return node->timers.empty(); });
    std::ranges::sort(owners, {}, &Node::schedulingRank);
    for (Node* owner : owners)
        owner->advanceTimers(frame);

    http().deliverResponses();
    changeScene();
    // Emptied last, when the node pointers gathered above are no longer used. The list is swapped
    // out first, so anything handed over during the destruction goes into a fresh one.
    std::exchange(removed, {}).clear();
}

void Director::changeScene() {
    // Input waits for the end of a change, which the whole log tells of, as the screen alone cannot.
    const auto dropOutgoing = [this] {
        outgoing->setOnStage(false);
        keepUntilFrameEnd(std::exchange(outgoing, nullptr));
        logInfo("a change of scene is over");
    };
    if (outgoing && ++transitionFrame >= framesIn(transition.seconds)) dropOutgoing();
    if (outgoing || !pending) return;

    if (overlayRoot->children().empty()) input.cancelTouch();
    // The inner exchange runs first: the pending scene becomes the running one, and the old one
    // goes out. The first scene replaces none, so it appears without a transition.
    outgoing = std::exchange(scene, std::exchange(pending, nullptr));
    transition = pendingTransition;
    transitionFrame = 0;
    scene->setOnStage(true);
    if (outgoing) logInfo("a change of scene begins");
    if (outgoing && transition.kind == Transition::Kind::Cut) dropOutgoing();
}

DrawList Director::paint() const {
    Canvas canvas(windowSize(), screen.size());
    const float progress = static_cast<float>(transitionFrame) / static_cast<float>(framesIn(transition.seconds));
    if (!outgoing) {
        if (scene) canvas.paint(*scene);
    } else if (transition.kind == Transition::Kind::SlideIn) {
        canvas.paint(*outgoing, windowSize().at(-progress, 0));
        canvas.paint(*scene, windowSize().at(1 - progress, 0));
    } else {
        canvas.paint(progress < 0.5f ? *outgoing : *scene);
        Fill veil(windowSize(), black);
        // Clear at both ends and fully black half way, where the scenes swap: progress 0.25 gives
        // 127.
        veil.opacity = static_cast<std::uint8_t>(255 * (1 - std::abs(2 * progress - 1)));
        canvas.paint(veil);
    }
    canvas.paint(*overlayRoot);
    return canvas.finish();
}

bool Director::draw() {
    if (!viewOpen) return false;
    DrawList list = paint();
    const PixelRect wholeScreen{0, 0, static_cast<int>(screen.size().width), static_cast<int>(screen.size().height)};
    // With no last list, at the start or after invalidate(), the whole screen counts as changed.
    const PixelRect changed = drawn ? changedArea(*drawn, list) : wholeScreen;
    if (!changed.empty()) screen.draw(list, changed);
    drawn = std::move(list);
    return !changed.empty();
}

Node* Director::inputRoot() const {
    if (!animating) return nullptr;
    // Comes before the check for a change of scene, so the overlay gets input even during one.
    if (!overlayRoot->children().empty()) return overlayRoot.get();
    return isChangingScene() ? nullptr : scene.get();
}

void Director::touchDown(Vec2 location) {
    if (Node* root = inputRoot()) input.touchDown(*root, location);
}

void Director::touchMove(Vec2 location) {
    if (inputRoot()) input.touchMove(location);
}

void Director::touchUp(Vec2 location) {
    // With no root to take it, the touch is cancelled instead of being left without an end.
    inputRoot() ? input.touchUp(location) : input.cancelTouch();
}

void Director::releaseKey(int keyCode) {
    if (Node* root = inputRoot()) input.releaseKey(*root, keyCode);
}

} // namespace engine
