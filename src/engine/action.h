#pragma once

#include "engine/geometry.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace engine {

class Node;

// A change of a node over time, played by Node::run. Every step starts from the node's value at that moment.
struct Action {
    struct Step {
        enum class Kind { MoveTo, MoveBy, Fade, Rotate, Delay, Call };
        Kind kind = Kind::Delay;
        float seconds = 0;
        Vec2 point{};
        float amount = 0;
        std::function<void()> callback{};
    };

    std::vector<Step> steps;
    bool repeats = false;
};

// Of two overlapping moves, the later one's target stands.
Action moveTo(float seconds, Vec2 target);
Action moveBy(float seconds, Vec2 offset);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
// Turns clockwise by `degrees` more, so that it keeps its direction when repeated.
Action rotate(float seconds, float degrees);
Action delay(float seconds);
Action call(std::function<void()> callback);
Action sequence(std::initializer_list<Action> actions);
Action forever(Action action);
// The way back for an action made of moveBy, rotate and delay.
Action reversed(Action action);

// One playing of an action on one node.
class ActionRun {
public:
    explicit ActionRun(Action action) : action(std::move(action)) {}

    void advanceOneFrame(Node& node);
    void stop() { stopped = true; }
    bool finished() const { return stopped; }

private:
    void begin(const Action::Step& step, Node& node);
    void apply(const Action::Step& step, Node& node, float progress) const;

    Action action;
    std::size_t index = 0;
    int frame = 0;
    bool stopped = false;
    Vec2 startPosition;
    float startAmount = 0;
    unsigned moveNumber = 0;
};

} // namespace engine
