/*
 * Launches the app over a writable folder that a test has filled beforehand or fills afterwards,
 * and looks at which resource path wins, what counts as missing and which folders appear. What is
 * asked for is a relative path such as kvl/res/..., looked up in the writable folder as well as in
 * the packaged data.
 */
#include "resources/res_manager.h"

#include "engine/files.h"
#include "resources/play_backguroun_music.h"
#include "support/app_test.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

using ResourceFolders = AppTest;

TEST_F(ResourceFolders, AFileInTheWritableFolderTakesThePackagedOnesPlace) {
    launch();
    const std::string music = "kvl/res/common/sound/fun_time.mp3";
    EXPECT_EQ(resManager->isUserDocumentsRes(music), music);

    const std::string copy = engine::files().writablePath() + music;
    // The copy has the same bytes as the packaged file, so only the path in the recorded event
    // tells the two apart.
    ASSERT_TRUE(engine::writeFile(copy, engine::files().read(music).value()));
    forgetEvents();
    playBackgurounMusic->playMusic();
    ASSERT_EQ(events().size(), 1u);
    EXPECT_EQ(events()[0].name, copy);
    EXPECT_TRUE(events()[0].loops);
}

TEST_F(ResourceFolders, APipeInTheirPlaceIsNoResourceAndNothingWaitsForIt) {
    const std::string music = "kvl/res/common/sound/fun_time.mp3",
                      background = "kvl/res/language/english/ui/start_bg.jpg";
    desktop::makeDataFolder(writableFolder(), desktop::DataFolder::Named);
    for (const std::string& path : {music, background}) {
        fs::create_directories((writableFolder() / path).parent_path());
        // Opening a pipe for reading blocks until somebody opens it for writing. Nobody does here,
        // so a launch that tried would hang instead of going on to the start button.
        mkfifo((writableFolder() / path).c_str(), 0600);
    }
    launch();
    EXPECT_TRUE(showsPicture("start_btn.png"));
    EXPECT_THAT(missingResources(), testing::UnorderedElementsAre((writableFolder() / music).string(),
                                                                  (writableFolder() / background).string()));
}

TEST_F(ResourceFolders, EachLanguageGetsAFolderForEveryNameThatStaysInIt) {
    replaceResource("kvl/UpdateUser.json", R"({"code": 200, "content": {"characters": [{"name": "../../../../out"},
        {"name": "../up"}, {"name": ".."}, {"name": ""}, {"name": "cut\u0000off"}, {"name": "Itsuki"}]}})");
    launch();
    const auto namesIn = [&](const char* path) {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(writableFolder() / path))
            names.insert(entry.path().filename());
        return names;
    };
    using Names = std::set<std::string>;
    // "../up" would show as an extra name in rk117/res/language, which is why the parents are
    // listed too and not just one language's folder.
    EXPECT_EQ(namesIn("rk117/res/common"), (Names{"background", "character", "sound"}));
    EXPECT_EQ(namesIn("rk117/res/language"), (Names{"english", "french", "japanese", "korean"}));
    EXPECT_EQ(namesIn("rk117/res/language/korean"), (Names{"news", "prologue", "ui", "Ryota Ishikure",
                                                           "Haruto Yoshinaga", "Sayuri", "Jun Ebisawa", "Itsuki"}));
    // From rk117/res/language/korean the four steps up in "../../../../out" lead to the writable
    // folder itself, so this is where that name would have ended up.
    EXPECT_FALSE(fs::exists(writableFolder() / "out"));
}

} // namespace
