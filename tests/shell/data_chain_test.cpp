/*
 * Drives the start-up scene through its requests against a test server: pictures of the leads,
 * news, catalogue, pack version and pack. SetUp() launches the app and lets the first poll pass,
 * then enterAt() drops the scene into a chosen stage, and the tests follow the chain by scene
 * names, the wait layer, the popup and the list of paths asked. Two tests use the same chain to
 * have files written, and then check the modes of those files and the state of the player's own.
 */
#include "shell/startup_scene.h"

#include "resources/res_manager.h"
#include "shell/shell_test.h"
#include "shell/startup_test.h"
#include "shell/tutorial_home_layer.h"
#include "support/outside_files.h"
#include "support/store_blockers.h"

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using Stage = StartupScene::Stage;

// The start-up scene's chain of requests, from the pictures of the leads to an installed pack.
class DataChain : public Startup {
protected:
    // The first poll, after a second, uses up the answers of the packaged data.
    void SetUp() override {
        launchAsReturningPlayer({.server = server.origin()});
        seconds(1);
    }

    // Sets the stage and the picture list directly, then has Rerequest() send what that stage
    // needs. The start-up scene must be the one on screen. With no pictures, the stage
    // HeadPictures goes straight on to /GetNews.
    void enterAt(Stage stage, const std::vector<std::string>& headPictures = {}) {
        StartupScene& scene = *layer<StartupScene>();
        scene.startupStage = stage;
        scene.headPicNames = headPictures;
        scene.Rerequest();
    }
};

TEST_F(DataChain, RunsFromThePicturesToAnInstalledPack) {
    // Left by earlier downloads; they must not count for the first picture of a list.
    resManager->setDownloadHeadState(RequestState::yes);
    resManager->setDownloadNewsState(RequestState::yes);
    enterAt(Stage::HeadPictures, {"pictures/renzo_avatar.png", "pictures/shion_avatar.png"});
    EXPECT_TRUE(isWaiting());

    ASSERT_TRUE(waitForScene("LoadingDownload"));
    ASSERT_TRUE(waitForScene("StartupScene"));
    std::vector<std::string> asked = pathsAsked();
    // Only the chain itself is compared, not what the scene asks once it is back. Should fewer
    // than eight paths have been asked, resize() fills up with empty strings and the comparison
    // fails.
    asked.resize(8);
    EXPECT_THAT(asked,
                ElementsAre("/pictures/renzo_avatar.png", "/pictures/shion_avatar.png", "/GetNews", "/news/ferry.jpg",
                            "/news/festival.jpg", "/ChapterPrice", "/CheckResVersion", "/pack/project.manifest"));
    for (const char* picture : {"ui/renzo_avatar.png", "ui/shion_avatar.png", "news/ferry.jpg", "news/festival.jpg"})
        EXPECT_TRUE(wasDownloaded(picture)) << picture;
    // The version is that of the pack just installed, and the background below must now come from
    // the writable folder instead of the packaged data.
    EXPECT_EQ(store().getString(key::resourceVersion), "2");
    EXPECT_TRUE(resource("kvl/res/common/background/festival.jpg").starts_with(engine::files().writablePath()));
}

// Each folder below this one, and the folder itself, that others may enter, and each file that they may read.
std::vector<std::string> openToOthers(const fs::path& folder) {
    std::vector<std::string> open;
    const auto check = [&](const fs::directory_entry& entry) {
        const fs::perms mode = entry.status().permissions() & fs::perms::all;
        // The comparison is exact, so a mode that is stricter than the expected one is listed as
        // well.
        if (mode != (entry.is_directory() ? engine::privateFolder : engine::privateFile))
            open.push_back(entry.path().lexically_relative(folder).string());
    };
    // The iterator below leaves out the folder it starts from. Relative to itself the folder is
    // ".", which is how it appears in openAfter.
    check(fs::directory_entry(folder));
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        check(entry);
    return open;
}

TEST_F(DataChain, KeepsAllItWritesToThePlayerAlsoInAFolderThatWasOpenToOthers) {
    // The folder that the app picks is its own; one that the player named keeps the mode they gave it.
    for (const auto& [kind, openAfter] :
         {std::pair{desktop::DataFolder::Named, std::vector<std::string>{"."}}, {desktop::DataFolder::Default, {}}}) {
        SCOPED_TRACE(kind == desktop::DataFolder::Named ? "named" : "default");
        // The app from SetUp(), or from the round before, must be gone before its files are
        // changed behind its back.
        quit();
        // As an earlier version left it, and with a mask that lets others read what is made.
        const mode_t usualMask = umask(S_IWGRP | S_IWOTH);
        const fs::perms readable = fs::perms::group_read | fs::perms::others_read;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(writableFolder())) {
            // A folder needs the execute bits too, or others could list it but not reach anything
            // inside.
            fs::permissions(entry.path(),
                            entry.is_directory() ? readable | fs::perms::group_exec | fs::perms::others_exec : readable,
                            fs::perm_options::add);
        }
        fs::permissions(writableFolder(), fs::perms::owner_all | readable, fs::perm_options::add);
        // Makes sure that there is something to put right; otherwise the check at the end would
        // pass without proving anything.
        ASSERT_FALSE(openToOthers(writableFolder()).empty());
        // These are made anew.
        fs::remove(writableFolder() / engine::Store::fileName);
        fs::remove(writableFolder() / "device-number");

        launchAsReturningPlayer({.server = server.origin(), .dataFolder = kind});
        seconds(1);
        enterAt(Stage::HeadPictures, {"pictures/renzo_avatar.png"});
        ASSERT_TRUE(waitForScene("LoadingDownload"));
        ASSERT_TRUE(waitForScene("StartupScene"));
        // The mask belongs to the whole process, so it is put back for the tests that follow. What
        // the app writes during the chain was made under the loose one.
        umask(usualMask);
        EXPECT_TRUE(wasDownloaded("ui/renzo_avatar.png") && wasDownloaded("news/ferry.jpg") &&
                    fs::exists(writableFolder() / "device-number"));
        // This is SQLite's write-ahead log, made by the library beside the store. It is looked at
        // while the app still runs, since closing the last connection normally removes it.
        EXPECT_TRUE(fs::exists(writableFolder() / (std::string(engine::Store::fileName) + "-wal")));
        EXPECT_EQ(openToOthers(writableFolder()), openAfter);
    }
}

// Counts the lines of standard error that hold the text.
std::size_t linesWith(const std::string& output, const std::string& text) {
    std::size_t count = 0;
    // Each search starts one character after the last hit, so this counts occurrences, which
    // equals the number of lines as long as no line holds the text twice.
    for (std::size_t at = output.find(text); at != std::string::npos; at = output.find(text, at + 1))
        ++count;
    return count;
}

TEST_F(DataChain, LeavesThePlayersOwnFilesAndFolderAsTheyWere) {
    struct Case {
        // Serves as the label of the round, as the installation given to launch() and thereby as
        // the name of the writable folder.
        const char* name;
        fs::perms mode;
        bool throughALink;
        // The app's resources folder is a link to a folder of theirs, say on another disk.
        bool downloadsElsewhere;
    };
    const fs::perms open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec;
    const fs::path elsewhere = writableFolder("elsewhere");
    fs::create_directory(elsewhere);
    writeOutside(elsewhere / "twin.txt", "Both names are mine.\n");
    for (const auto& [name, mode, throughALink, downloadsElsewhere] :
         {Case{"a folder of theirs", open, false, false},
          {"a shared folder", fs::perms::all | fs::perms::sticky_bit, false, false},
          {"a link to a folder of theirs", open, true, false},
          {"a folder of theirs that keeps the downloads elsewhere", open, false, true}}) {
        SCOPED_TRACE(name);
        // In the round with the link, the app's folder name is the link and the real folder has
        // the longer name, so snapshots are taken of what lies behind it.
        const fs::path theirs = writableFolder(name + std::string(throughALink ? " behind the link" : ""));
        const fs::path downloads = writableFolder(name + std::string(" downloads"));
        fs::create_directories(theirs / "photos");
        writeOutside(theirs / "notes.txt", "Tea at four.\n");
        writeOutside(theirs / "photos" / "cat.jpg", "not really a cat", fs::perms::owner_all | open);
        fs::permissions(theirs / "photos", open);
        // Both names lead to the same file, mode included. Tightening the mode through the
        // player's folder would therefore change the file in the other folder as well.
        fs::create_hard_link(elsewhere / "twin.txt", theirs / "twin.txt");
        // Set explicitly because create_directories() is subject to the mask of the process, and
        // last because the folder has to be filled first.
        fs::permissions(theirs, mode);
        if (throughALink) fs::create_directory_symlink(theirs, writableFolder(name));
        if (downloadsElsewhere) {
            fs::create_directory(downloads);
            fs::permissions(downloads, open);
            // Resources live under "kvl/", so each download goes through this link: kvl/res/...
            // ends up as res/... in the other folder.
            fs::create_directory_symlink(downloads, theirs / "kvl");
        }
        // Taken when all files, modes and links are in place and before the app has seen any of
        // them.
        const auto theirsBefore = snapshotOf(theirs), elsewhereBefore = snapshotOf(elsewhere);

        testing::internal::CaptureStderr();
        launch({.server = server.origin(), .installation = name});
        const std::string launchOutput = testing::internal::GetCapturedStderr();
        // One warning for the folder is expected, not one for each file or folder in it.
        EXPECT_EQ(linesWith(launchOutput, "is open to others"), 1U) << launchOutput;
        seconds(1);
        enterAt(Stage::HeadPictures, {"pictures/renzo_avatar.png"});
        ASSERT_TRUE(waitForScene("LoadingDownload"));
        ASSERT_TRUE(waitForScene("StartupScene"));
        ASSERT_TRUE(wasDownloaded("ui/renzo_avatar.png"));

        auto theirsAfter = snapshotOf(theirs);
        // The app may add files of its own here, so entries that are new are dropped. One that was
        // removed or altered still makes the maps differ.
        std::erase_if(theirsAfter, [&](const auto& entry) { return !theirsBefore.contains(entry.first); });
        EXPECT_EQ(theirsAfter, theirsBefore);
        // Nothing is filtered here: in this folder even an added file would be wrong.
        EXPECT_EQ(snapshotOf(elsewhere), elsewhereBefore);
        // The link must still be a link, not replaced by a real folder of the same name.
        EXPECT_TRUE(fs::is_symlink(writableFolder(name)) == throughALink);
        if (downloadsElsewhere) {
            // The app may write into the folder behind the link but must leave the mode of that
            // folder alone.
            EXPECT_EQ(fs::status(downloads).permissions(), open);
            EXPECT_TRUE(fs::exists(downloads / "res/language/english/ui/renzo_avatar.png"));
        }
    }
}

TEST_F(DataChain, EndsOnTheSceneWhenThereIsNoNewerPack) {
    store().setString(key::resourceVersion, "7");
    // With version 7 installed, an equal version and a lower one must both end the chain without a
    // download.
    for (const std::string version : {"7", "0"}) {
        server.answer("/CheckResVersion", R"({"code": "200", "content": {"res_version": ")" + version + R"("}})");
        enterAt(Stage::ResourceVersion);
        settle();
        EXPECT_EQ(sceneName(), "StartupScene");
        EXPECT_FALSE(isWaiting());
    }
    pressStart();
    EXPECT_EQ(sceneName(), "Home");
}

TEST_F(DataChain, WithoutNewsGoesStraightToTheCatalogue) {
    server.answer("/GetNews", R"({"code": "200", "content": []})");
    // The same version that the server's pack has, so the chain ends after asking for it.
    store().setString(key::resourceVersion, "2");
    enterAt(Stage::HeadPictures);
    // One round more than the three expected requests, so that an unwanted fourth would show up in
    // the list.
    for (int answer = 0; answer < 4; ++answer)
        settle();
    EXPECT_THAT(pathsAsked(), ElementsAre("/GetNews", "/ChapterPrice", "/CheckResVersion"));
}

TEST_F(DataChain, AStepWithoutAGoodAnswerOffersARetryOfItsStage) {
    struct Case {
        const char* path;
        // Null breaks the transfer off.
        const char* answer;
        // The first path asked after the retry. It is mostly the failed one, but after a lost news
        // picture the chain resumes at /CheckResVersion and does not fetch the picture again.
        const char* resent;
    };
    // One entry above the limit is the smallest answer that must be refused. The cases keep bare
    // pointers into this text and the next, so both must outlive the loop.
    const std::string tooMuchNews = R"({"code": 200, "content": )" + emptyObjects(answerBound::mostNews + 1) + "}";
    const std::string tooLargeACatalogue = R"({"code": 200, "content": {"characters": ["1"], "1": )" +
                                           emptyObjects(answerBound::mostCatalogueEntries + 1) + "}}";
    int installation = 0;
    for (const auto& [path, answer, resent] : {Case{"/pictures/renzo_bg.png", nullptr, "/pictures/renzo_bg.png"},
                                               {"/GetNews", nonsense, "/GetNews"},
                                               {"/GetNews", tooMuchNews.c_str(), "/GetNews"},
                                               {"/news/ferry.jpg", nullptr, "/CheckResVersion"},
                                               {"/ChapterPrice", refusal, "/ChapterPrice"},
                                               {"/ChapterPrice", tooLargeACatalogue.c_str(), "/ChapterPrice"},
                                               {"/CheckResVersion", nullptr, "/CheckResVersion"}}) {
        SCOPED_TRACE(path);
        // A new installation for each round keeps stored versions and downloaded files of the
        // earlier rounds out of it.
        launchAsReturningPlayer({.server = server.origin(), .installation = std::to_string(++installation)});
        // As in SetUp(), the first poll has to pass before the fault is set and the chain entered.
        seconds(1);
        answer ? server.answer(path, answer) : server.cutOff(path);
        enterAt(Stage::HeadPictures, {"pictures/renzo_bg.png"});
        waitForNetworkPopup();
        // The start button must not get past the popup, whose message has to be there still.
        pressStart();
        ASSERT_TRUE(showsText(sentence("Network_failed")));

        // The server recovers before the retry, so the rest of the chain can run through to the
        // installed pack.
        server.answerNormally(path);
        // The number of paths so far is the index of the first one asked after the tap.
        const std::size_t askedBefore = pathsAsked().size();
        tapButton("ok_btn.png");
        EXPECT_FALSE(showsNetworkPopup());
        ASSERT_TRUE(waitForScene("LoadingDownload"));
        EXPECT_EQ(pathsAsked().at(askedBefore), resent);
        ASSERT_TRUE(waitForScene("StartupScene"));
    }
}

TEST_F(DataChain, TheWaitLayerGoesWhenResentUserDataHasArrived) {
    enterAt(Stage::UserData);
    EXPECT_TRUE(isWaiting());
    frames(2);
    EXPECT_FALSE(isWaiting());
    pressStart();
    EXPECT_EQ(sceneName(), "Home");
}

TEST_F(DataChain, StopsWhenThePlayerLeavesDuringARequest) {
    // Keeps the request open while the player goes on to the home scene.
    server.staySilent("/GetNews");
    enterAt(Stage::HeadPictures);
    pressStart();
    server.answerNormally("/GetNews");
    // The first wait lets the late answer arrive, the second gives a follow-up request the time to
    // show. With the scene gone there must be none.
    settle();
    settle();
    EXPECT_THAT(pathsAsked(), ElementsAre("/GetNews"));
    EXPECT_TRUE(homeMenuWorks());
}

} // namespace
