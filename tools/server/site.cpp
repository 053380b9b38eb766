#include "server/site.h"

#include <httplib.h>
#include <sha2.h>

namespace server {

namespace fs = std::filesystem;

namespace {

std::string mediaType(const fs::path& path) {
    if (path.extension() == ".png") return "image/png";
    if (path.extension() == ".jpg") return "image/jpeg";
    if (path.extension() == ".html") return "text/html; charset=utf-8";
    return "application/json";
}

// The file that the path of an address asks for, relative and with any ".." at its start.
fs::path requestedFile(const std::string& address) {
    if (address.starts_with("/more/")) return "apps.json";
    const fs::path path = fs::path(address).relative_path().lexically_normal();
    return path.has_filename() ? path : path / "index.html";
}

std::string sha256(const std::string& bytes) {
    char digest[SHA256_DIGEST_STRING_LENGTH];
    return SHA256Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digest);
}

} // namespace

fs::path defaultFilesFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "server-files";
}

Fields fieldsOf(const httplib::Request& request) {
    return {request.params.begin(), request.params.end()};
}

Site::Site(const std::string& databaseFile, const fs::path& filesFolder)
    : data(databaseFile, filesFolder / "answers.json"), files(filesFolder) {}

void Site::serve(const httplib::Request& request, httplib::Response& response) {
    const fs::path path = requestedFile(request.path);
    const auto body = request.method == "POST" ? data.answer(path, fieldsOf(request)) : fetch(path);
    if (body) return response.set_content(*body, mediaType(path));
    response.status = 404;
    response.set_content("Not found\n", "text/plain");
}

std::optional<std::string> Site::fetch(const fs::path& path) const {
    if (*path.begin() == "..") return std::nullopt;
    if (path == "pack/project.manifest") return packManifest();
    return readFile(files / "public" / path);
}

std::string Site::packManifest() const {
    const fs::path pack = files / "public/pack";
    std::vector<Fields> entries;
    for (const auto& file : fs::recursive_directory_iterator(pack)) {
        if (const auto bytes = readFile(file)) {
            entries.push_back({{"path", file.path().lexically_relative(pack)}, {"sha256", sha256(*bytes)}});
        }
    }
    Json manifest = toJson(Fields{{"version", data.packVersion()}});
    setMember(manifest, "files", toJson(entries));
    return toText(manifest);
}

} // namespace server
