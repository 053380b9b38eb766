/*
 * Fetches pictures of two kinds, heads and news, from a local server and checks the reported
 * state, the stored files and the list of head pictures. The helpers set the state to "NO", start
 * one download and wait for the client to settle, so a "YES" can come only from that download. The
 * two kinds differ after an error page, and only heads add a name to the list, touming.png if the
 * picture can't be had.
 */
#include "resources/res_manager.h"
#include "support/online_test.h"

namespace {

using testing::ElementsAre;

const std::string headFolder = "kvl/res/language/english/ui/";
const std::string newsFolder = "kvl/res/language/english/news/";

class PictureDownloads : public OnlineTest {
protected:
    // Each gives the kind's state once the server has answered.
    std::string fetchHead(const std::string& path) {
        resManager->setDownloadHeadState("NO");
        resManager->DownloadHeadPic(networkTool->resServerUrl, path);
        settle();
        return resManager->getDownloadHeadState();
    }
    std::string fetchNews(const std::string& path) {
        resManager->setDownloadNewsState("NO");
        resManager->DownloadNewsRes(networkTool->resServerUrl, path);
        settle();
        return resManager->getDownloadNewsState();
    }
};

TEST_F(PictureDownloads, APictureIsFetchedOnceAndHeadsGoToThePhoneFolderOnTabletsToo) {
    // The screen is a tablet, yet the head is expected in headFolder, the folder that phones use.
    launch({.screen = tabletScreen, .server = server.origin()});
    server.answer("/a/b/head.png", "head");
    server.answer("/news.png", "news");
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(fetchHead("a/b/head.png"), "YES");
        EXPECT_EQ(fetchNews("news.png"), "YES");
    }
    // Two requests in two rounds mean that the second round found both files stored. The list
    // still gets the head's name each time, without the folders of its path.
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(written(headFolder + "head.png"), "head");
    EXPECT_EQ(written(newsFolder + "news.png"), "news");
    EXPECT_THAT(resManager->getDownloadPicResSqu(), ElementsAre("head.png", "head.png"));
}

TEST_F(PictureDownloads, NeitherAnErrorPageNorHalfAnAnswerIsStored) {
    // An error page settles a head with touming.png but leaves news at "NO". An answer that is cut
    // off leaves both at "NO" and adds nothing to the list.
    EXPECT_EQ(fetchHead("absent.png"), "YES");
    EXPECT_EQ(fetchNews("absent.png"), "NO");
    server.cutOff("/absent.png");
    EXPECT_EQ(fetchHead("absent.png"), "NO");
    EXPECT_EQ(fetchNews("absent.png"), "NO");
    EXPECT_FALSE(written(headFolder + "absent.png") || written(newsFolder + "absent.png"));
    EXPECT_THAT(resManager->getDownloadPicResSqu(), ElementsAre("touming.png"));
}

TEST_F(PictureDownloads, ANameThatIsNoFileIsNotFetched) {
    // What follows the last slash would be the file's name, and here it is empty or a name for a
    // folder. Such a path counts as done at once, without a request.
    for (const char* path : {"", "a/", "a/.", "a/..", "/.."}) {
        EXPECT_EQ(fetchHead(path), "YES") << path;
        EXPECT_EQ(fetchNews(path), "YES") << path;
    }
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(resManager->getDownloadPicResSqu(), std::vector<std::string>(5, "touming.png"));
}

TEST_F(PictureDownloads, AFolderInThePicturesPlaceIsNotTakenForIt) {
    // The folder takes the place where the picture would be stored, so touming.png is listed
    // although the server has the head.
    std::filesystem::create_directories(writableFolder() / headFolder / "head.png");
    server.answer("/head.png", "head");
    EXPECT_EQ(fetchHead("head.png"), "YES");
    EXPECT_THAT(resManager->getDownloadPicResSqu(), ElementsAre("touming.png"));
}

TEST_F(PictureDownloads, ALateAnswerIsNotStoredAsTheNextPicture) {
    server.answer("/late.png", "late");
    server.cutOff("/next.png");
    resManager->DownloadHeadPic(networkTool->resServerUrl, "late.png");
    // Started before the first answer is in. The late one must not end up under the name of the
    // picture wanted now.
    resManager->DownloadHeadPic(networkTool->resServerUrl, "next.png");
    resManager->DownloadNewsRes(networkTool->resServerUrl, "late.png");
    // The wait inside fetchNews also covers the head downloads started above, so their state can
    // be read afterwards.
    EXPECT_EQ(fetchNews("next.png"), "NO");
    EXPECT_EQ(resManager->getDownloadHeadState(), "NO");
    EXPECT_FALSE(written(headFolder + "next.png") || written(newsFolder + "next.png"));
}

TEST_F(PictureDownloads, TheLocalServerHasEveryPictureThatItsDataNames) {
    const auto expectPicture = [](const std::string& path) {
        // A picture that can't be loaded has no width, so this proves more than that a file
        // exists.
        EXPECT_GT(Sprite(resource(path)).size().width, 0) << path;
    };
    // In a path without a slash rfind gives npos, and adding 1 wraps it to 0, which keeps the
    // whole path.
    const auto nameIn = [](const std::string& path) { return path.substr(path.rfind('/') + 1); };
    for (const TextMap& character : networkTool->getUpdataUse_AllCharacters()) {
        for (const char* picture : {"avatar", "bgpic", "popup_pic"}) {
            fetchHead(character.at(picture));
            expectPicture(headFolder + nameIn(character.at(picture)));
        }
    }

    networkTool->requestGetNews();
    networkTool->requestLibraryData(LIBRARY_DAMAIN_NAME, APPLE_BUNDLE_ID);
    settle();
    std::vector<std::string> paths;
    for (const TextMap& news : networkTool->newsList)
        paths.push_back(news.at("image"));
    for (const TextMap& app : networkTool->libraryApps)
        paths.push_back(app.at("icon").substr(PROJECT_IP_RES.size()));
    // Without this count, empty lists would let the loop below pass without checking a single
    // picture.
    EXPECT_EQ(paths.size(), 5u);
    for (const std::string& path : paths) {
        fetchNews(path);
        expectPicture(newsFolder + nameIn(path));
    }
}

} // namespace
