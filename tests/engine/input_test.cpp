/*
 * Plays touches, keys and typing into small scenes and compares what the nodes did with what is
 * expected. The handlers write words to a shared trace; takeTrace() returns them and empties it,
 * so an expectation covers what happened since the one before, in order of delivery. In these
 * coordinates y grows upward, and 60 frames make a second.
 */
#include "engine/menu.h"
#include "engine/page_view.h"
#include "engine/table_view.h"
#include "engine/text_input.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class Input : public EngineTest {
protected:
    Node* addListener(const std::string& name, int z, bool claims, bool swallows = false) {
        Node* node = scene->add(make<Node>(), z);
        // The handlers outlive this call, so they copy the name and the flag instead of referring
        // to them.
        node->addTouchListener({.began = [=, this](const Touch&) { return noting(name)(), claims; },
                                .moved = [=, this](const Touch&) { noting(name + "-moved")(); },
                                .ended = [=, this](const Touch&) { noting(name + "-ended")(); },
                                .swallows = swallows});
        node->addKeyListener([=, this](int) { noting(name + "-key")(); });
        return node;
    }

    Handle<Button> square(const std::string& name, Vec2 centre) {
        auto button = make<Button>(make<Fill>(Size{40, 40}, white), noting(name));
        button->position = centre;
        return button;
    }
};

TEST_F(Input, ListenersAreAskedFrontToBackUntilOneSwallows) {
    // Its node lies far from the touch and is asked all the same: where a touch lands is for the
    // listener to judge.
    addListener("claims", 2, true)->position = {0, 4000};
    addListener("behind", 0, true);
    addListener("swallows", 1, true, true);
    // Added after "claims" at the same z, it is in front and asked first. Swallowing needs a
    // claim, so its refusal lets the touch go on.
    addListener("declines", 2, false, true);

    drag({10, 10}, {20, 20});
    EXPECT_EQ(takeTrace(), "declines claims swallows claims-moved swallows-moved claims-ended swallows-ended");
    director().releaseKey(backKey);
    EXPECT_EQ(takeTrace(), "declines-key claims-key swallows-key behind-key");
}

TEST_F(Input, NodesMayComeAndGoDuringAnEvent) {
    addListener("stays", 0, true);
    Node* doomed = addListener("doomed", 1, true);
    Node* removedMidway = addListener("midway", 2, true);
    Node* front = scene->add(make<Node>(), 3);
    front->addTouchListener({.began = [&](const Touch&) {
        // The listeners are still being asked here: "doomed" must no longer be reached, and "new"
        // must not join this touch.
        doomed->removeFromParent();
        front->removeFromParent();
        addListener("new", 0, true);
        return true;
    }});

    director().touchDown({10, 10});
    removedMidway->removeFromParent();
    frames(1);
    director().touchUp({10, 10});
    EXPECT_EQ(takeTrace(), "midway stays stays-ended");
}

TEST_F(Input, NothingArrivesDuringATransitionOrInTheBackground) {
    addListener("old", 0, true);
    director().touchDown({10, 10});
    scene = make<Scene>();
    addListener("new", 0, true);
    director().replaceScene(scene, slideInFromRight(0.5f));
    // The slide still needs one more frame, so this tap and key reach neither scene.
    frames(30);
    tap({10, 10});
    director().releaseKey(backKey);
    frames(1);
    director().stopAnimation();
    tap({10, 10});
    director().startAnimation();
    EXPECT_EQ(takeTrace(), "old");

    tap({10, 10});
    EXPECT_EQ(takeTrace(), "new new-ended");
}

TEST_F(Input, AMenuTakesOnlyTouchesThatBeginOnAUsableButtonAndFiresWhereTheyEnd) {
    addListener("scene", 0, false);
    const auto under = square("under", {50, 50}), over = square("over", {70, 50}), clear = square("clear", {150, 50});
    const auto hidden = square("hidden", {250, 50}), disabled = square("disabled", {350, 50});
    clear->opacity = 0;
    hidden->visible = disabled->enabled = false;
    scene->add(make<Menu>(std::vector{under, over, clear, hidden, disabled}));

    // Each square reaches 20 points either way, so x = 60 lies on "under" (30 to 70) and "over"
    // (50 to 90), and the later in the list wins.
    for (const float x : {40, 60, 150, 250, 350})
        tap({x, 50});
    EXPECT_EQ(takeTrace(), "under over clear scene scene");
    // Ending on another button fires neither of them, and the menu keeps that touch from the
    // scene.
    drag({40, 50}, {150, 50});
    drag({40, 200}, {40, 50});
    EXPECT_EQ(takeTrace(), "scene");
}

TEST_F(Input, AnEditBoxCountsCharactersAndLeavesAComposedReturnToTheInputMethod) {
    EditBox* box = scene->add(make<EditBox>(Size{100, 40}, "kvl/res/language/english/ui/name_input_box.png", 20));
    box->position = {100, 100};
    box->maxLength = 4;
    keyboard().type("lost");
    tap({100, 100});

    keyboard().type("é花");
    keyboard().compose("はな");
    keyboard().pressReturn();
    keyboard().backspace();
    EXPECT_TRUE(box->isEditing());
    EXPECT_EQ(box->text(), "é花");

    // Two characters are there and three arrive, so the last is dropped at maxLength. Counted in
    // bytes, the first two alone would be too long.
    keyboard().type("한국어");
    EXPECT_EQ(box->text(), "é花한국");
    keyboard().backspace();
    keyboard().pressReturn();
    keyboard().type("x");
    EXPECT_EQ(box->text(), "é花한");
    EXPECT_FALSE(box->isEditing());
}

// Takes a spare cell before making one, so cellsMade tells how many the table needed at once.
struct Rows : TableSource {
    int countRows() override { return 1000; }
    Size rowSize() override { return {100, 50}; }
    Handle<TableCell> cellForRow(TableView& table, int) override {
        if (auto spare = table.takeSpareCell()) return spare;
        ++cellsMade;
        return make<TableCell>();
    }
    void cellTouched(TableCell& cell) override { touched.push_back(cell.row()); }

    int cellsMade = 0;
    std::vector<int> touched;
};

TEST_F(Input, ATableScrollsWithinItsRowsReusesCellsAndTellsTapsFromDrags) {
    Rows rows;
    scene->add(make<TableView>(rows, Size{100, 200}, Swallow::No));
    drag({50, 100}, {50, 0});
    tap({50, 190});
    // Scrolls by 125 points. The tiny drag after it counts as a tap, 10 below the top edge and so
    // 135 into the list: row 2.
    drag({50, 10}, {50, 135});
    drag({50, 190}, {52, 192});
    tap({150, 100});
    // 300 swipes of 180 points exceed the 49,800 there are to scroll (1000 rows of 50, less the
    // 200 in view).
    for (int swipe = 0; swipe < 300; ++swipe)
        drag({50, 10}, {50, 190});
    tap({50, 10});

    EXPECT_THAT(rows.touched, testing::ElementsAre(0, 2, 999));
    EXPECT_EQ(rows.cellsMade, 5);
}

TEST_F(Input, APageViewTurnsOnALongSwipeAndStopsAtItsEnds) {
    PageView* view = scene->add(make<PageView>(Size{200, 100}));
    view->addPage();
    const Node* second = view->addPage();
    std::vector<int> pages;
    view->onPageTurned = [&] { pages.push_back(view->currentPage()); };
    // On a page 200 wide, 80 turns it and 10 does not. The callback comes even when the page stays
    // the same.
    for (const float distance : {80, -10, -80, -80, 10}) {
        drag({100, 50}, {100 + distance, 50});
        frames(30);
    }
    EXPECT_THAT(pages, testing::ElementsAre(0, 0, 1, 1, 1));
    EXPECT_EQ(second->boxInWindow(), view->boxInWindow());
}

} // namespace
