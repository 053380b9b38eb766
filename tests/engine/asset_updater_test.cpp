/*
 * Runs an asset updater against a scripted server and judges it by the events it reports and the
 * files it leaves in the area folder. A test offers a pack or a raw manifest, update() starts a
 * round with a new updater and waits for the event that ends it, and the checks then read heard,
 * the written files and the server's requests. heard must hold one round at a time, because
 * outcome() looks at its last event.
 */
#include "engine/asset_updater.h"

#include "support/online_test.h"
#include "support/test_pack.h"

namespace {

using engine::UpdateEvent;
using enum UpdateEvent::Kind;

class AssetUpdates : public OnlineTest {
protected:
    void start() {
        heard.clear();
        updater = std::make_shared<engine::AssetUpdater>("rk117/project.manifest", writableFolder() / "area",
                                                         [this](const UpdateEvent& event) { heard.push_back(event); });
        updater->update();
    }

    // The event that ends the round.
    UpdateEvent::Kind outcome() {
        const std::set endings{NoLocalManifest, ManifestNotFetched, ManifestDamaged, UpToDate, Finished, Failed};
        EXPECT_TRUE(waitUntil([&] { return !heard.empty() && endings.contains(heard.back().kind); }));
        // If the wait ran out with nothing heard, size() - 1 wraps round to a huge index and at()
        // throws, where back() would be undefined.
        return heard.at(heard.size() - 1).kind;
    }

    UpdateEvent::Kind update() {
        start();
        return outcome();
    }

    std::shared_ptr<engine::AssetUpdater> updater;
    std::vector<UpdateEvent> heard;
};

TEST_F(AssetUpdates, ANewVersionArrivesWithItsProgressAndIsThenUpToDate) {
    std::map<std::string, std::string> files;
    // Ten files of two bytes each make every file a tenth of the whole. The space, '#' and '?'
    // have to survive the request's URL, and the zero byte the writing.
    for (const char letter : std::string("abcdefghij"))
        files["odd #name?/" + std::string(1, letter)] = {letter, '\0'};
    offerPack(server, "2", files);
    EXPECT_EQ(update(), Finished);
    for (const auto& [path, bytes] : files)
        EXPECT_EQ(written("area/" + path), bytes);

    std::vector<float> progress;
    for (const UpdateEvent& event : heard) {
        if (event.kind == Progress && event.asset != engine::AssetUpdater::manifestId)
            progress.push_back(event.percent);
    }
    EXPECT_THAT(progress, testing::ElementsAre(10, 20, 30, 40, 50, 60, 70, 80, 90, 100));

    EXPECT_EQ(update(), UpToDate);
    // Counted over both rounds: still one request per file, so the second update fetched none
    // again.
    EXPECT_EQ(server.requests("/pack/odd").size(), files.size());
}

TEST_F(AssetUpdates, NothingArrivesUntilARetryHasFetchedWhatFailed) {
    offerPack(server, "2", {{"good", "1"}, {"bad", "2"}});
    server.answer("/pack/bad", "tampered");
    EXPECT_EQ(update(), Failed);
    EXPECT_FALSE(written("area/good") || written("area/bad"));

    server.answer("/pack/bad", "2");
    // Without this, outcome() would find the first round's Failed still last and return at once.
    heard.clear();
    updater->downloadFailedAssets();
    EXPECT_EQ(outcome(), Finished);
    EXPECT_EQ(written("area/good"), "1");
    EXPECT_EQ(written("area/bad"), "2");
    // The good file was kept from the failed round, so the retry asked for the bad one alone.
    EXPECT_EQ(server.requests("/pack/good").size(), 1u);
}

TEST_F(AssetUpdates, APathThatLeavesTheAreaFailsWithoutBeingFetched) {
    for (const std::string& path :
         std::vector<std::string>{"../out", "a/../../../out", folder / "out", "", ".", "a/"}) {
        offerPack(server, "2", {{path, "bytes"}});
        EXPECT_EQ(update(), Failed) << path;
    }
    // Each request made was for the manifest, so no path in the list led to a fetch.
    EXPECT_EQ(server.requests().size(), server.requests(packManifestPath).size());
    EXPECT_FALSE(std::filesystem::exists(folder / "out") || written("out"));
}

TEST_F(AssetUpdates, ADamagedManifestEndsTheUpdate) {
    const std::string manifests[] = {
        "",
        "[]",
        "0.00000000000000001E-2147483639",
        R"({"version": "2", "files": [)",
        R"({"version": 2, "files": []})",
        R"({"version": "2", "files": {}})",
        R"({"version": "2", "files": [7]})",
        R"({"version": "2", "files": [{"path": "a"}]})",
        R"({"version": "2", "files": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
    };
    for (const std::string& manifest : manifests) {
        server.answer(packManifestPath, manifest);
        EXPECT_EQ(update(), ManifestDamaged) << manifest.substr(0, 60);
    }
    server.cutOff(packManifestPath);
    EXPECT_EQ(update(), ManifestNotFetched);
}

TEST_F(AssetUpdates, AnUpdaterThatIsGoneHearsNothing) {
    start();
    updater.reset();
    settle();
    // This also rules out an event reported from within update() itself.
    EXPECT_TRUE(heard.empty());
}

} // namespace
