/*
 * Runs the download scene against a local server and checks which files and which version are
 * installed afterwards. A test offers a pack, lets update play the scene until StartupScene, and
 * then reads the writable folders and the stored version. The rule behind the tests is that the
 * version changes only after the last file has been copied, so a failed update can be run again.
 */
#include "app/store_keys.h"
#include "engine/http.h"
#include "support/online_test.h"
#include "support/test_pack.h"
#include "widgets/loading_download.h"

namespace {

namespace fs = std::filesystem;

const std::string sound = "res/common/sound/bell.mp3";
const std::string background = "res/common/background/cafe.jpg";

class PackUpdate : public OnlineTest {
protected:
    // Plays the download scene to its end, as after a version check that reported `version`.
    void update(const std::string& version) {
        networkTool->CheckResVersionRequest.res_version = version;
        director().replaceScene(LoadingDownload::createScene());
        frames(1);
        ASSERT_TRUE(waitForScene("StartupScene"));
    }

    static std::string installedVersion() { return store().getString(key::resourceVersion); }
    // Looks a file up the way the app does, through resource, which prefers an installed file to
    // the packaged one.
    static std::optional<std::string> lookUp(const std::string& path) { return engine::files().read(resource(path)); }
};

TEST_F(PackUpdate, TheLocalServersPackIsInstalledAndTheMusicStartsOnce) {
    const std::string festival = "res/common/background/festival.jpg";
    networkTool->requestCheckResVersion();
    settle();
    // Sounds from before the update must not be counted below.
    forgetEvents();
    update(networkTool->CheckResVersionRequest.res_version);
    EXPECT_EQ(installedVersion(), "2");
    EXPECT_TRUE(store().isFlushed());
    EXPECT_EQ(lookUp("kvl/" + festival), written("rk117/" + festival));
    // The path read directly gives the packaged picture, so the difference proves that the
    // installed one is new.
    EXPECT_NE(lookUp("kvl/" + festival), engine::files().read("kvl/" + festival));

    using Kind = drive::Event::Kind;
    std::vector<Kind> audio;
    for (const auto& event : events()) {
        if (event.kind == Kind::Play || event.kind == Kind::StopAll) audio.push_back(event.kind);
    }
    EXPECT_THAT(audio, testing::ElementsAre(Kind::StopAll, Kind::Play));
}

TEST_F(PackUpdate, OnlyFilesOfTheListedFoldersAreInstalledWhereverTheWritableFolderLies) {
    // The installation bears the same name as the vntemp folder used by updates, so a path rule
    // that looks for the first "vntemp" would go astray here.
    launch({.server = server.origin(), .installation = "vntemp"});
    const std::string script = "res/language/french/Renzo Kagami/1.json";
    offerPack(server, "2", {{script, "[]"}, {"res/other/a.txt", "a"}, {"res/common/sound/deeper/b.mp3", "b"}});
    update("2");
    EXPECT_EQ(installedVersion(), "2");
    EXPECT_EQ(written("rk117/" + script), "[]");
    // The pack files the script under the character's name, but the reader finds it under c1.
    EXPECT_EQ(lookUp("kvl/res/language/french/c1/1.json"), "[]");
    for (const char* path : {"rk117/res/other", "rk117/res/common/sound/deeper"}) {
        EXPECT_FALSE(fs::exists(writableFolder("vntemp") / path)) << path;
    }
}

TEST_F(PackUpdate, ABrokenUpdateLeavesVersionAndFilesAsTheyWere) {
    // Version 2 is installed properly first, so that there is something to preserve.
    offerPack(server, "2", {{sound, "old"}, {background, "old"}});
    update("2");
    const std::function<void()> breakages[] = {
        [&] { server.answer("/pack/" + background, "tampered"); },
        [&] { server.cutOff("/pack/" + background); },
        [&] { server.answer(packManifestPath, "{"); },
        [&] { server.answer(packManifestPath, "", 404); },
    };
    for (const auto& breakage : breakages) {
        // The breakage has to follow the offer, which sets the answers that it then spoils.
        offerPack(server, "3", {{sound, "new"}, {background, "new"}});
        breakage();
        update("3");
        EXPECT_EQ(installedVersion(), "2");
        // The sound file itself arrives intact in the first two breakages, but it mustn't replace
        // the old one while another file of the pack fails.
        for (const char* root : {"vntemp/", "rk117/", "kvl/"})
            EXPECT_EQ(written(root + sound), "old") << root;
    }
    // Once for version 2, and five times in each update that got as far as the files.
    EXPECT_EQ(server.requests("/pack/" + background).size(), 11u);
}

TEST_F(PackUpdate, WithoutAPackagedManifestTheSceneLeavesAtOnce) {
    replaceResource("rk117/project.manifest", "");
    launch({.server = server.origin()});
    update("2");
    EXPECT_EQ(installedVersion(), "");
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(PackUpdate, TheVersionWaitsUntilEveryFileHasBeenCopied) {
    offerPack(server, "2", {{sound, "sound"}, {background, "picture"}});
    // A folder in the place of the picture makes copying it fail, while the sound is still copied.
    const fs::path obstacle = writableFolder() / "rk117" / background;
    fs::create_directories(obstacle);
    update("2");
    EXPECT_EQ(installedVersion(), "");
    EXPECT_EQ(written("rk117/" + sound), "sound");

    fs::remove(obstacle);
    update("2");
    EXPECT_EQ(installedVersion(), "2");
    EXPECT_EQ(lookUp("kvl/" + background), "picture");
    // The second update finishes with the picture that the first one had downloaded, without
    // asking for it again.
    EXPECT_EQ(server.requests("/pack/" + background).size(), 1u);
}

TEST_F(PackUpdate, TheSceneShowsTheProgressOfTheFilesAndStaysUntilTheEnd) {
    networkTool->CheckResVersionRequest.res_version = "2";
    offerPack(server, "2", {{sound, "sound"}});
    server.staySilent("/pack/" + sound);
    director().replaceScene(LoadingDownload::createScene());
    // The asset is never answered, so waiting for the client to be idle would take the longest time.
    for (int frame = 0; frame < 600 && server.requests("/pack/" + sound).empty(); ++frame) {
        engine::http().waitUntilIdle(0.01f);
        frames(1);
    }
    ASSERT_EQ(server.requests("/pack/" + sound).size(), 1u);
    frames(2);
    // The whole manifest is there, but no file yet.
    EXPECT_EQ(G_loadingDownload, 0);
    const float barWidth = pictures("jindu_bg.png").at(0).box.width;
    // The scene reads its progress from the global, so setting it by hand is enough. 99 is shown
    // as 100, and at 98 a bar 500 wide is filled to 490.
    for (const auto& [progress, shown] : {std::pair{0, 0}, {98, 98}, {99, 100}}) {
        G_loadingDownload = progress;
        frames(2);
        EXPECT_TRUE(showsText(std::to_string(shown) + "%"));
        const auto fill = pictures("jindutiao.png");
        // At 0 the fill may not be visible at all, which counts as a width of 0.
        EXPECT_NEAR(fill.empty() ? 0 : fill[0].box.width, barWidth * shown / 100, 0.1);
    }
    EXPECT_EQ(installedVersion(), "");
    // Only this answer lets the download end. The progress then returns to 0 for the next one.
    server.answer("/pack/" + sound, "sound");
    EXPECT_TRUE(waitForScene("StartupScene"));
    EXPECT_EQ(G_loadingDownload, 0);
    EXPECT_EQ(installedVersion(), "2");
}

} // namespace
