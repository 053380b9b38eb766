#pragma once

#include "engine/http.h"
#include "net/records.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AssetUpdater;
struct UpdateEvent;
} // namespace engine

// Finds resources, letting files in the writable folder stand in for packaged ones, and brings such files there:
// single pictures, and whole resource packs. Main thread only.
class ResManager {
public:
    // The path within the writable folder when a file opens there, else the path as it is.
    std::string isUserDocumentsRes(const std::string& path) const;
    // Builds the project's folder tree in the writable folder.
    void createFolder() const;

    // Fetch base + path into the language's "ui/" or "news/" folder, one picture of each kind at a time. The kind's
    // state turns "YES" when that has ended, at once if the picture is there; only the caller sets it back.
    void DownloadHeadPic(const std::string& base, const std::string& path);
    void DownloadNewsRes(const std::string& base, const std::string& path);
    std::string getDownloadHeadState() const { return downloadHeadState; }
    void setDownloadHeadState(const std::string& state) { downloadHeadState = state; }
    std::string getDownloadNewsState() const { return downloadNewsState; }
    void setDownloadNewsState(const std::string& state) { downloadNewsState = state; }
    // The head pictures in the order of their arrival; "touming.png" stands for one that was not stored.
    std::vector<std::string> getDownloadPicResSqu() const { return downloadPicResSqu; }

    // Starts the resource-pack update. The packaged manifest, not `url`, says where the pack is.
    void DownloadRes(const std::string& url);
    // From DownloadRes until the end step has run, whatever the outcome.
    bool isUpdating() const { return updating; }

private:
    void onDownloadHeadPicEnd(const engine::HttpResponse& response);
    void onNewsResLoadEnd(const engine::HttpResponse& response);
    void finishHeadPic(const std::string& name);

    void onAssetsUpdateEvent(const engine::UpdateEvent& event);
    void onLoadEnd(bool packIsWhole);
    bool installPack();
    void set_FolderVct();
    bool OpenFolder(const std::string& folder);
    static std::string getFiles(const std::string& name);

    std::shared_ptr<engine::AssetUpdater> assetsManager;
    std::function<void(const engine::UpdateEvent&)> assetsListener;
    std::string downloadHeadState = RequestState::no;
    std::string headPicPath;
    std::string downloadNewsState = RequestState::no;
    std::string newsPicPath;
    // The folders of the update area that are installed, and what was found in them.
    std::vector<std::string> folderVct;
    std::vector<std::string> fileVct;
    std::vector<std::string> downloadPicResSqu;
    int failCount = 0;
    bool updating = false;
};
