#pragma once

#include "shell/shell_test.h"

// The start-up scene, as a player meets it at launch.
class Startup : public ShellTest {
protected:
    void pressStart() {
        tapButton("start_btn.png");
        finishSceneChange();
    }

    // As a new player: start, give a name and reach the home menu.
    void startWithAName() {
        pressStart();
        ASSERT_EQ(sceneName(), "NameSetting");
        seconds(0.2f);
        fillIn({"Ada", "Lane"});
        tapButton("ok_btn.png");
        ASSERT_TRUE(waitForScene("Home"));
    }
};
