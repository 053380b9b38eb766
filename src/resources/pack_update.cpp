// The resource-pack update of ResManager: the engine fills the update area, and the end step installs it.

#include "app/globals.h"
#include "app/store_keys.h"
#include "engine/asset_updater.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/store.h"
#include "net/network_tool.h"
#include "platform/equipment_tool.h"
#include "resources/pack_layout.h"
#include "resources/res_manager.h"

#include <fstream>
#include <iomanip>

using engine::logInfo;
using engine::logWarning;
using engine::UpdateEvent;

namespace {

constexpr int maxFailures = 5;

// The lookup makes a single attempt, at the resource's own path, so the file goes there as well as into the project.
bool installFile(const std::string& file) {
    const std::string packPath = file.substr(updateArea().size() + 1);
    const auto bytes = engine::files().read(file);
    return bytes && engine::writeFile(projectFolder() + "/" + packPath, *bytes) &&
           engine::writeFile(engine::files().writablePath() + resourcePathOf(packPath), *bytes);
}

} // namespace

void ResManager::DownloadRes(const std::string& /*url*/) {
    updating = true;
    assetsListener = [this](const UpdateEvent& event) { onAssetsUpdateEvent(event); };
    assetsManager =
        std::make_shared<engine::AssetUpdater>(PROJECT_NAME + "/project.manifest", updateArea(), assetsListener);
    logInfo(updateArea());
    assetsManager->update();
}

void ResManager::onAssetsUpdateEvent(const UpdateEvent& event) {
    using enum UpdateEvent::Kind;
    switch (event.kind) {
    case NoLocalManifest:
        logWarning("No local manifest file found, skip assets update.");
        onLoadEnd(false);
        break;
    case ManifestNotFetched:
    case ManifestDamaged:
        logWarning("Fail to download manifest file, update skipped.");
        onLoadEnd(false);
        break;
    case UpToDate:
    case Finished:
        logInfo("Update finished. ", event.message);
        onLoadEnd(true);
        break;
    case Progress:
        if (event.asset == engine::AssetUpdater::manifestId) break;
        G_loadingDownload = static_cast<int>(event.percent);
        logInfo(std::fixed, std::setprecision(2), event.percent, " Percent");
        break;
    case AssetFailed: logWarning("Asset ", event.asset, " : ", event.message); break;
    case DecompressionFailed: logWarning(event.message); break;
    case Failed:
        logWarning("Update failed. ", event.message);
        if (++failCount < maxFailures) return assetsManager->downloadFailedAssets();
        logWarning("Reach maximum fail count, exit update process");
        failCount = 0;
        onLoadEnd(false);
        break;
    case NewVersion:
    case AssetUpdated: break;
    }
}

// Without the version stored, the next version check offers the pack again.
void ResManager::onLoadEnd(bool packIsWhole) {
    logInfo("loadOK");
    G_loadingDownload = 0;
    if (packIsWhole && installPack()) {
        engine::store().setString(key::resourceVersion, networkTool->CheckResVersionRequest.res_version);
        engine::store().flush();
    }
    logInfo("写入完成,请删除多余文件夹");
    equipmentTool->removeFolder(updateArea());
    updating = false;
}

// Goes on after a folder that cannot be listed or a file that cannot be copied; true when there was none.
bool ResManager::installPack() {
    set_FolderVct();
    bool complete = true;
    for (const std::string& folder : folderVct) {
        if (!OpenFolder(folder)) complete = false;
    }
    for (const std::string& file : fileVct) {
        std::error_code ignored;
        if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ignored))) continue;
        if (installFile(file)) {
            logInfo("文件拷贝写入成功");
        } else {
            logWarning("文件拷贝写入失败");
            complete = false;
        }
    }
    return complete;
}

void ResManager::set_FolderVct() {
    const std::string root = updateArea() + "/res/";
    for (const char* kind : packCommonFolders)
        folderVct.push_back(root + "common/" + kind);

    std::vector<std::string> names = characterFolders();
    names.insert(names.begin(), {"ui", "news", "prologue"});
    for (const char* language : packLanguages) {
        for (const std::string& name : names)
            folderVct.push_back(root + "language/" + language + "/" + name);
    }
}

// False when files may have been missed. Most packs lack most of the folders, which is no failure.
bool ResManager::OpenFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::directory_iterator entry(folder, error);
    if (error) {
        logInfo("打开目录", folder, "失败");
        if (std::ifstream(folder).is_open()) logInfo("文件存在");
        return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
    }
    for (; entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename();
        logInfo(name);
        fileVct.push_back(folder + "/" + getFiles(name));
    }
    return !error;
}

// Names without an extension are listed as they are, too: installing passes over whatever is not a regular file.
std::string ResManager::getFiles(const std::string& name) {
    return name;
}
