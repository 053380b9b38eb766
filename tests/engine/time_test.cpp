/*
 * Checks in which frame, and in what order, actions, callbacks, answers and changes of scene take
 * effect. A frame is a sixtieth of a second, so frames(30) is half a second. Named tickers and
 * calls leave their words in the trace, which is emptied each time it is read.
 */
#include "engine/http.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

// Gives the scheduler a member function to call, while each test supplies what it does.
struct Ticker : Node {
    explicit Ticker(std::function<void()> onTick) : onTick(std::move(onTick)) {}
    void tick() { onTick(); }

    std::function<void()> onTick;
};

class Time : public EngineTest {
protected:
    Ticker* addTicker(const std::string& name, Node* parent = nullptr) {
        return (parent ? parent : scene.get())->add(make<Ticker>(noting(name)));
    }
};

TEST_F(Time, AFrameRunsActionsThenCallbacksThenAnswersThenTheChangeOfScene) {
    const auto next = make<Scene>();
    addTicker("incoming", next.get())->scheduleEveryFrame(&Ticker::tick);
    director().replaceScene(next);
    http().send({.url = "https://nowhere.example/", .onResponse = [&](const auto&) { noting("answer")(); }});
    // Added first but scheduled second: callbacks run in the order of their scheduling, not of the
    // nodes.
    Ticker* drawnFirst = addTicker("late");
    addTicker("early")->scheduleEveryFrame(&Ticker::tick);
    drawnFirst->scheduleEveryFrame(&Ticker::tick);
    scene->run(call(noting("action")));

    frames(1);
    EXPECT_EQ(takeTrace(), "action early late answer");
    frames(1);
    EXPECT_EQ(takeTrace(), "incoming");
}

TEST_F(Time, SchedulingAgainKeepsOneCallbackWithItsClockRunning) {
    Ticker* ticker = addTicker("tick");
    ticker->scheduleEvery(1, &Ticker::tick);
    frames(20);
    // The 20 frames that have passed still count, so the half second is full after 10 more, not
    // 30.
    ticker->scheduleEvery(0.5f, &Ticker::tick);
    frames(9);
    EXPECT_EQ(takeTrace(), "");
    frames(1);
    EXPECT_EQ(takeTrace(), "tick");
    frames(60);
    EXPECT_EQ(takeTrace(), "tick tick");
}

TEST_F(Time, ACallbackScheduledDuringAFrameFirstRunsInTheNextAndARemovedOneNever) {
    Ticker *first = addTicker(""), *scheduled = addTicker("scheduled"), *removed = addTicker("removed");
    first->onTick = [&] {
        scheduled->scheduleOnce(0, &Ticker::tick);
        removed->removeFromParent();
        // The node goes while its own callback runs, and the rest of the callback must still work.
        first->removeFromParent();
        noting("first")();
    };
    first->scheduleEveryFrame(&Ticker::tick);
    removed->scheduleEveryFrame(&Ticker::tick);
    const std::weak_ptr<Node> watched = removed->weak_from_this();

    frames(1);
    EXPECT_EQ(takeTrace(), "first");
    EXPECT_TRUE(watched.expired());
    frames(5);
    EXPECT_EQ(takeTrace(), "scheduled");
}

TEST_F(Time, AnIncomingSceneRunsDuringItsTransitionAndAChangeAskedForThenFollowsIt) {
    const auto second = make<Scene>(), third = make<Scene>();
    addTicker("first")->scheduleEveryFrame(&Ticker::tick);
    addTicker("second", second.get())->scheduleOnce(0.1f, &Ticker::tick);
    // "first" no longer ticks from here on, and leaving a second time does no harm.
    director().exitRunningScene();
    director().exitRunningScene();
    director().replaceScene(second, fade(1));
    frames(30);
    EXPECT_EQ(takeTrace(), "second");

    // Asked for halfway through the fade, this waits until its 60 frames are over and follows in
    // the next.
    director().replaceScene(third);
    frames(30);
    EXPECT_EQ(director().runningScene(), second.get());
    frames(1);
    EXPECT_EQ(director().runningScene(), third.get());
    EXPECT_FALSE(director().inTransition());
}

TEST_F(Time, ActionsStartFromThePresentValueAndTheLaterMoveStands) {
    Node* node = scene->add(make<Node>());
    node->run(moveTo(1, {600, 0}));
    frames(30);
    EXPECT_EQ(node->position, (Vec2{300, 0}));
    // Starts from (300, 0) and displaces the first move, which would otherwise carry the node on
    // towards 600.
    node->run(sequence({moveTo(0.1f, {300, 60}), call(noting("arrived"))}));
    frames(6);
    EXPECT_EQ(takeTrace(), "arrived");
    frames(60);
    EXPECT_EQ(node->position, (Vec2{300, 60}));

    const Action there = moveBy(0.5f, {30, 0});
    node->run(forever(sequence({there, reversed(there)})));
    node->run(forever(rotate(1, 100)));
    node->opacity = 100;
    node->run(fadeOut(5));
    // In 2.5 s the moves make two round trips and one way out (300 + 30), the rotation 2.5 times
    // 100, and the fade half its course, from 100 to 50.
    frames(150);
    EXPECT_EQ(node->position, (Vec2{330, 60}));
    EXPECT_FLOAT_EQ(node->rotation, 250);
    EXPECT_EQ(node->opacity, 50);
}

TEST_F(Time, AnActionCanEndItsOwnSequence) {
    Node* node = scene->add(make<Node>());
    // Removing the node ends its sequence as well, so the last call never comes.
    node->run(sequence({delay(0.1f), call([node] { node->removeFromParent(); }), call(noting("too late"))}));
    frames(10);
    EXPECT_TRUE(scene->children().empty());
    EXPECT_EQ(takeTrace(), "");
}

} // namespace
