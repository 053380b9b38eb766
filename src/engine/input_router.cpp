#include "engine/input_router.h"

#include <algorithm>

namespace engine {

std::vector<Node*> InputRouter::frontToBack(Node& root) {
    std::vector<Node*> nodes;
    root.collect(nodes);
    std::ranges::reverse(nodes);
    return nodes;
}

void InputRouter::touchDown(Node& root, Vec2 location) {
    touch = {location, location, location};
    claims.clear();

    // Listed beforehand, so that a listener that is added on the way misses the event.
    std::vector<Claim> candidates;
    for (Node* node : frontToBack(root)) {
        for (const auto& listener : node->touchListeners)
            candidates.push_back({node->weak_from_this(), listener});
    }
    for (const Claim& candidate : candidates) {
        if (!candidate.isOnStage() || !candidate.listener->began(touch)) continue;
        claims.push_back(candidate);
        if (candidate.listener->swallows) break;
    }
}

void InputRouter::touchMove(Vec2 location) {
    touch.previous = std::exchange(touch.location, location);
    tell(std::vector(claims), &TouchListener::moved);
}

void InputRouter::touchUp(Vec2 location) {
    touch.previous = std::exchange(touch.location, location);
    tell(std::exchange(claims, {}), &TouchListener::ended);
}

void InputRouter::tell(const std::vector<Claim>& listeners, std::function<void(const Touch&)> TouchListener::*handler) {
    for (const Claim& claim : listeners) {
        const auto& handle = *claim.listener.*handler;
        if (handle && claim.isOnStage()) handle(touch);
    }
}

void InputRouter::releaseKey(Node& root, int keyCode) {
    std::vector<std::pair<Node*, KeyListener>> listeners;
    for (Node* node : frontToBack(root)) {
        for (const KeyListener& listener : node->keyListeners)
            listeners.emplace_back(node, listener);
    }
    for (const auto& [node, listener] : listeners) {
        if (node->isOnStage()) listener(keyCode);
    }
}

} // namespace engine
