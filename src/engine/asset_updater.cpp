/*
 * Brings a storage folder up to date with a manifest fetched over HTTP. update() finds the local
 * version, onManifest() queues all assets if the fetched version differs, and fetchWaitingAssets()
 * downloads them into an incoming folder, a few at a time. Once nothing is waiting or in flight
 * and nothing has failed, moveIntoStorage() puts the files in place and writes the manifest last.
 * Failed paths are kept for downloadFailedAssets(), which starts another round with just those.
 */
#include "engine/asset_updater.h"

#include "engine/files.h"
#include "engine/json.h"
#include "engine/paths.h"
#include "engine/strings.h"

#include <sha2.h>
#include <strings.h>

#include <utility>

namespace engine {

using enum UpdateEvent::Kind;

namespace {

constexpr std::size_t maxInFlight = 4;

std::optional<std::string> textMember(const rapidjson::Value& object, const char* name) {
    if (!object.IsObject() || !object.HasMember(name) || !object[name].IsString()) return std::nullopt;
    // The length is passed along so that text with a zero character inside is not cut short.
    return std::string(object[name].GetString(), object[name].GetStringLength());
}

bool hasDigest(const std::string& bytes, const std::string& expected) {
    char digest[SHA256_DIGEST_STRING_LENGTH];
    SHA256Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digest);
    // The digest is compared as hex text, in which the manifest may use capitals or small letters.
    return strcasecmp(digest, expected.c_str()) == 0;
}

std::string encodePath(const std::filesystem::path& path) {
    std::string address;
    // Encoded name by name, so that the slashes between folders stay plain.
    for (const auto& name : path)
        address += (address.empty() ? "" : "/") + encodeForAddress(name.native());
    return address;
}

} // namespace

// `this->storage` is needed because the plain name means the parameter, which has been moved from
// by then. Members are initialised in the order of their declaration, so `storage` must be
// declared before the two paths built from it.
AssetUpdater::AssetUpdater(std::string packagedManifest, std::filesystem::path storage, Listener listener)
    : packagedManifest(std::move(packagedManifest)), storage(std::move(storage)),
      storedManifest(this->storage / "project.manifest"), incoming(this->storage / ".incoming"),
      listener(std::move(listener)) {}

std::optional<AssetUpdater::Manifest> AssetUpdater::parseManifest(const std::optional<std::string>& text) {
    const auto parsed = parseJson(text.value_or(""));
    if (!parsed) return std::nullopt;
    const rapidjson::Value& document = *parsed;
    const auto version = textMember(document, "version");
    // The version goes first: it is found only in an object, and HasMember() may not be called on
    // anything else.
    if (!version || !document.HasMember("files") || !document["files"].IsArray()) return std::nullopt;

    Manifest manifest{*version, textMember(document, "url").value_or(""), {}};
    for (const rapidjson::Value& file : document["files"].GetArray()) {
        const auto path = textMember(file, "path");
        const auto digest = textMember(file, "sha256");
        // One bad entry rejects the whole manifest, so a pack is never taken in part. If a path
        // comes twice, the later digest counts.
        if (!path || !digest) return std::nullopt;
        manifest.assets[*path] = *digest;
    }
    return manifest;
}

void AssetUpdater::update() {
    const auto packaged = parseManifest(files().read(packagedManifest));
    if (!packaged) return listener({NoLocalManifest});
    // A stored manifest that is missing or damaged falls back to the packaged version. The address
    // is taken from the packaged manifest in either case.
    const std::string localVersion = parseManifest(files().read(storedManifest)).value_or(*packaged).version;
    // Keeps everything up to the last slash: "pack/a.manifest" gives "pack/". Without a slash,
    // rfind() gives npos, which plus 1 wraps to 0 and leaves the address empty.
    packAddress = packaged->url.substr(0, packaged->url.rfind('/') + 1);
    fetch(packaged->url, [this, localVersion](const HttpResponse& response) { onManifest(response, localVersion); });
}

void AssetUpdater::downloadFailedAssets() {
    // Emptied before the round starts, so that `failed` holds only what fails from here on.
    waiting = std::exchange(failed, {});
    fetchWaitingAssets();
}

void AssetUpdater::fetch(const std::string& url, std::function<void(const HttpResponse&)> onResponse) {
    // The callbacks hold a bare `this`, so a response that comes after the updater is gone is
    // dropped, and `alive` keeps it in being while one is handled. This needs an updater owned by
    // a shared_ptr; otherwise every response would be dropped.
    http().send({.url = url, .onResponse = [self = weak_from_this(), onResponse](const HttpResponse& response) {
                     if (const auto alive = self.lock()) onResponse(response);
                 }});
}

void AssetUpdater::onManifest(const HttpResponse& response, const std::string& localVersion) {
    if (!response.succeeded()) return listener({ManifestNotFetched, manifestId, response.error});
    listener({.kind = Progress, .asset = manifestId, .percent = 100});
    const auto manifest = parseManifest(response.body);
    if (!manifest) return listener({ManifestDamaged, manifestId});
    // Versions are compared only for being equal, so a lower one on the server is fetched too.
    if (manifest->version == localVersion) return listener({.kind = UpToDate, .message = "Version " + localVersion});

    manifestText = response.body;
    assets = manifest->assets;
    for (const auto& [path, digest] : assets)
        waiting.push_back(path);
    listener({NewVersion});
    fetchWaitingAssets();
}

// Keeps a few downloads running, and ends the round after the last.
void AssetUpdater::fetchWaitingAssets() {
    while (!waiting.empty() && inFlight < maxInFlight) {
        const std::string path = std::move(waiting.back());
        waiting.pop_back();
        // The path comes from the fetched manifest and is appended to local folders. Appending one
        // that starts with a slash would replace the folder altogether.
        if (!staysInFolder(path) || path.front() == '/') {
            failAsset(path, "the path leaves the update area");
            continue;
        }
        ++inFlight;
        fetch(packAddress + encodePath(path), [this, path](const HttpResponse& response) {
            // Counted down before onAsset(), whose progress sum must no longer see this download
            // as running, and before the next fetch, which needs the free place.
            --inFlight;
            onAsset(path, response);
            fetchWaitingAssets();
        });
    }
    // The responses still to come call this method again, so only the last of them ends the round.
    if (inFlight > 0) return;
    if (failed.empty() && moveIntoStorage()) return listener({Finished});
    listener({.kind = Failed, .message = "The pack is incomplete."});
}

void AssetUpdater::onAsset(const std::string& path, const HttpResponse& response) {
    if (!response.transferred) return failAsset(path, response.error);
    if (!response.succeeded()) return failAsset(path, "status " + std::to_string(response.status));
    // Checked before writing, so that a body with the wrong digest never reaches the incoming
    // folder.
    if (!hasDigest(response.body, assets.at(path))) return failAsset(path, "the digest differs");
    if (!writeFile(incoming / path, response.body)) return failAsset(path, "cannot be written");

    // Of 10 assets with 3 waiting, 1 failed and 2 others in flight, 4 have arrived, which makes 40
    // percent.
    const std::size_t arrived = assets.size() - waiting.size() - failed.size() - inFlight;
    listener({.kind = Progress, .asset = path, .percent = 100.0f * arrived / assets.size()});
    listener({AssetUpdated, path});
}

void AssetUpdater::failAsset(const std::string& path, const std::string& reason) {
    failed.push_back(path);
    listener({AssetFailed, path, reason});
}

bool AssetUpdater::moveIntoStorage() {
    // The stored manifest vouches for the folder, so there is none while the folder changes.
    std::error_code error;
    std::filesystem::remove(storedManifest, error);
    for (const auto& [path, digest] : assets) {
        makeFolders((storage / path).parent_path());
        std::filesystem::rename(incoming / path, storage / path, error);
        // One failed move does not stop the others, but it keeps the manifest from being written
        // below.
        if (error) failAsset(path, error.message());
    }
    std::filesystem::remove_all(incoming, error);
    if (failed.empty() && writeFile(storedManifest, manifestText)) return true;

    // Nothing is left to move, so another round has to start from the beginning.
    failed.clear();
    for (const auto& [path, digest] : assets)
        failed.push_back(path);
    return false;
}

} // namespace engine
