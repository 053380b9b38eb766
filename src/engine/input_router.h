#pragma once

#include "engine/node.h"

namespace engine {

// Hands touches and keys to the listeners below a root node, front to back.
class InputRouter {
public:
    void touchDown(Node& root, Vec2 location);
    void touchMove(Vec2 location);
    void touchUp(Vec2 location);
    // Forgets the running touch without telling its listeners.
    void cancelTouch() { claims.clear(); }
    void releaseKey(Node& root, int keyCode);

private:
    struct Claim {
        std::weak_ptr<Node> node;
        std::shared_ptr<TouchListener> listener;

        bool isOnStage() const { return !node.expired() && node.lock()->isOnStage(); }
    };

    static std::vector<Node*> frontToBack(Node& root);
    void tell(const std::vector<Claim>& listeners, std::function<void(const Touch&)> TouchListener::*handler);

    Touch touch;
    std::vector<Claim> claims;
};

} // namespace engine
