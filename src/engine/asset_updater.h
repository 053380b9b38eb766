#pragma once

#include "engine/http.h"

#include <filesystem>
#include <map>
#include <optional>

namespace engine {

struct UpdateEvent {
    enum class Kind {
        // Each of these ends the update.
        NoLocalManifest,
        ManifestNotFetched,
        ManifestDamaged,
        UpToDate,
        Finished,
        // Ends it unless the listener asks for the failed assets again.
        Failed,

        NewVersion,
        Progress,
        AssetUpdated,
        AssetFailed,
        // Reserved for archives; a pack of plain files never causes it.
        DecompressionFailed,
    };

    Kind kind;
    // The asset's path, or AssetUpdater::manifestId.
    std::string asset{};
    std::string message{};
    // How much of the pack is there, from 0 to 100.
    float percent = 0;
};

// Brings a resource pack into a storage folder. A manifest is {"version": ..., "url": ..., "files": [{"path": ...,
// "sha256": ...}]}. The packaged one has the address of the current one, beside which the assets lie. They enter the
// folder only once all have arrived intact, so it never holds half a pack.
//
// It must be owned by a shared pointer. Events come on the main thread, and none after the updater is gone.
class AssetUpdater : public std::enable_shared_from_this<AssetUpdater> {
public:
    using Listener = std::function<void(const UpdateEvent&)>;

    // Stands for the manifest in progress events. The manifest is also the pack's version file.
    static constexpr const char* manifestId = "(manifest)";

    AssetUpdater(std::string packagedManifest, std::filesystem::path storage, Listener listener);

    void update();
    void downloadFailedAssets();

private:
    // Paths and their SHA-256 in hexadecimal.
    using Assets = std::map<std::string, std::string>;

    struct Manifest {
        std::string version;
        std::string url;
        Assets assets;
    };

    static std::optional<Manifest> parseManifest(const std::optional<std::string>& text);
    void fetch(const std::string& url, std::function<void(const HttpResponse&)> onResponse);
    void onManifest(const HttpResponse& response, const std::string& localVersion);
    void fetchWaitingAssets();
    void onAsset(const std::string& path, const HttpResponse& response);
    void failAsset(const std::string& path, const std::string& reason);
    bool moveIntoStorage();

    std::string packagedManifest;
    std::filesystem::path storage;
    std::filesystem::path storedManifest;
    std::filesystem::path incoming;
    Listener listener;

    std::string packAddress;
    std::string manifestText;
    Assets assets;
    std::vector<std::string> waiting;
    std::vector<std::string> failed;
    std::size_t inFlight = 0;
};

} // namespace engine
