/*
 * Builds actions as flat lists of steps, and plays them on a node frame by frame. When a timed
 * step starts, begin() notes the node's current values; apply() then sets the value for the
 * progress made. Each move also takes a new number from the node, by which an older move sees that
 * it has been overtaken.
 */
#include "engine/action.h"

#include "engine/director.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Kind = Action::Step::Kind;

Action single(Action::Step step) {
    return {.steps = {std::move(step)}};
}

} // namespace

Action moveTo(float seconds, Vec2 target) {
    return single({.kind = Kind::MoveTo, .seconds = seconds, .point = target});
}

Action moveBy(float seconds, Vec2 offset) {
    return single({.kind = Kind::MoveBy, .seconds = seconds, .point = offset});
}

Action fadeIn(float seconds) {
    return single({.kind = Kind::Fade, .seconds = seconds, .amount = 255});
}

Action fadeOut(float seconds) {
    return single({.kind = Kind::Fade, .seconds = seconds, .amount = 0});
}

Action rotate(float seconds, float degrees) {
    return single({.kind = Kind::Rotate, .seconds = seconds, .amount = degrees});
}

Action delay(float seconds) {
    return single({.kind = Kind::Delay, .seconds = seconds});
}

Action call(std::function<void()> callback) {
    return single({.kind = Kind::Call, .callback = std::move(callback)});
}

Action sequence(std::initializer_list<Action> actions) {
    Action whole;
    // Only the steps are joined; `repeats` of a part is not carried over, so forever() belongs
    // around the whole sequence.
    for (const Action& action : actions)
        whole.steps.insert(whole.steps.end(), action.steps.begin(), action.steps.end());
    return whole;
}

Action forever(Action action) {
    action.repeats = true;
    return action;
}

Action reversed(Action action) {
    // The order turns round as well as the signs: moveBy (10, 0) then rotate 90 becomes rotate -90
    // then moveBy (-10, 0).
    std::ranges::reverse(action.steps);
    for (Action::Step& step : action.steps) {
        step.point = step.point * -1;
        step.amount = -step.amount;
    }
    return action;
}

// A frame moves one timed step on; calls take no time, and run in the frame in which their turn comes.
void ActionRun::advanceOneFrame(Node& node) {
    bool frameSpent = false;
    while (!stopped && index < action.steps.size()) {
        const Action::Step& step = action.steps[index];
        if (step.kind == Kind::Call) {
            step.callback();
        } else {
            // A second timed step waits for the next frame. When a move ends before a call and a
            // delay, the call still runs in that frame, and the delay begins in the next.
            if (std::exchange(frameSpent, true)) return;
            if (frame == 0) begin(step, node);
            const int length = director().framesIn(step.seconds);
            // Counted up before dividing, so three frames give 1/3, 2/3 and 1, and the last lands
            // on the target.
            apply(step, node, static_cast<float>(++frame) / static_cast<float>(length));
            if (frame < length) return;
        }
        frame = 0;
        ++index;
    }
    // A repeating action starts over in the next frame, so even one made only of calls runs once a
    // frame and cannot loop here forever.
    index = 0;
    if (!action.repeats) stop();
}

void ActionRun::begin(const Action::Step& step, Node& node) {
    startPosition = node.position;
    // Keeps a repeated turn from growing without end: after 350 + 90 = 440 the next one starts at
    // 80.
    startAmount = step.kind == Kind::Fade ? static_cast<float>(node.opacity) : std::fmod(node.rotation, 360.0f);
    if (step.kind == Kind::MoveTo || step.kind == Kind::MoveBy) moveNumber = ++node.latestMove;
}

void ActionRun::apply(const Action::Step& step, Node& node, float progress) const {
    const auto moveTowards = [&](Vec2 target) {
        // An overtaken move leaves the position alone but still uses up its frames, so the steps
        // after it keep their time.
        if (moveNumber != node.latestMove) return;
        node.position = {std::lerp(startPosition.x, target.x, progress),
                         std::lerp(startPosition.y, target.y, progress)};
    };
    switch (step.kind) {
    case Kind::MoveTo: moveTowards(step.point); break;
    case Kind::MoveBy: moveTowards(startPosition + step.point); break;
    case Kind::Fade: node.opacity = static_cast<std::uint8_t>(std::lerp(startAmount, step.amount, progress)); break;
    case Kind::Rotate: node.rotation = startAmount + step.amount * progress; break;
    case Kind::Delay:
    case Kind::Call: break;
    }
}

} // namespace engine
