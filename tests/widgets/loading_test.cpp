/*
 * Opens the loading scene and two waiting layers, and checks what they show and where they lead.
 * The scene is stepped up to the very frame of its change, while the layers are opened afresh on
 * the default screen and on a tablet's.
 */
#include "widgets/loading.h"

#include "support/app_test.h"
#include "widgets/loading_res.h"
#include "widgets/loading_res_tiem_out_layer.h"
#include "widgets/popups.h"

namespace {

using LoadingScenes = AppTest;

TEST_F(LoadingScenes, TheReaderOpensAndTheMusicStopsAfterHalfASecond) {
    launchAsReturningPlayer();
    G_isPrologue = true;
    director().replaceScene(Loading::createScene());
    frames(1);
    // Drops what was recorded up to the first frame, so that the empty list below speaks for the
    // next 29 alone.
    forgetEvents();
    frames(29);
    EXPECT_EQ(sceneName(), "Loading");
    EXPECT_NEAR(pictures("loading_img.png").at(0).node->rotation, 45, 2);
    EXPECT_TRUE(events().empty());
    // The 31st frame since the replacement makes the change.
    frames(1);
    EXPECT_EQ(sceneName(), "ReadStory");
    EXPECT_EQ(events().at(0).kind, drive::Event::Kind::StopAll);
}

TEST_F(LoadingScenes, TheWaitLayerCoversTheWindowUntilItIsParked) {
    for (const Size screen : {Device().screen, tabletScreen}) {
        launch({.screen = screen});
        LoadingRes* wait = open<LoadingRes>();
        const Rect covered = pictures("touming_bg.png").at(0).seen;
        EXPECT_NEAR(covered.width, windowSize().width, 0.1);
        EXPECT_NEAR(covered.height, windowSize().height, 0.1);
        park(*wait);
        EXPECT_TRUE(session->look().empty());
    }
}

TEST_F(LoadingScenes, TheTimeOutLayerHasAllItsArtAndItsButtonLeadsNowhere) {
    for (const Size screen : {Device().screen, tabletScreen}) {
        launch({.screen = screen});
        open<LoadingResTiemOutLayer>();
        tapButton("share@2x.png");
        // Still shown after the tap.
        EXPECT_TRUE(showsText("place request network!"));
        EXPECT_TRUE(missingResources().empty());
    }
}

} // namespace
