// Runs a pack update whose server answers with any bytes for a manifest, and "x" for every asset.

#include "drive/scratch_session.h"
#include "engine/asset_updater.h"
#include "server/listener.h"

#include <mutex>

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    // The listener's threads read the manifest that this thread replaces on each run, hence the
    // mutex.
    static std::mutex mutex;
    static std::string manifest;
    static auto* listener = new server::Listener(0, [](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex);
        response.set_content(request.path == "/manifest" ? manifest : "x", "text/plain");
    });
    static auto* session = new drive::Session(drive::scratchOptions("manifest"));
    static const std::filesystem::path area = engine::files().writablePath() + "area";
    static const std::string packaged = engine::files().writablePath() + "packaged.manifest";
    [[maybe_unused]] static const bool written =
        engine::writeFile(packaged, R"({"version":"1","files":[],"url":")" + listener->origin() + "/manifest\"}");
    {
        const std::lock_guard lock(mutex);
        manifest.assign(data, size);
    }

    bool ended = false;
    const auto updater = std::make_shared<engine::AssetUpdater>(packaged, area / "storage", [&](const auto& event) {
        // Relies on the order of the enum: every kind up to and including Failed counts as an end.
        // Once set, the flag stays set through later events.
        ended |= event.kind <= engine::UpdateEvent::Kind::Failed;
    });
    updater->update();
    while (!ended)
        session->settle();

    // Nothing may have been written beside the storage folder.
    std::filesystem::remove_all(area / "storage");
    // The storage folder is gone by now, so anything left in the area was written outside it, and
    // the abort makes the fuzzer report the input. An area that was never made passes.
    if (std::filesystem::exists(area) && !std::filesystem::is_empty(area)) std::abort();
    return 0;
}
