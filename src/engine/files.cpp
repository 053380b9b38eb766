#include "engine/files.h"

#include "engine/log.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <pugixml.hpp>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

bool writeDurably(const fs::path& file, std::string_view bytes) {
    const int descriptor = openPrivateFile(file, O_WRONLY | O_TRUNC);
    std::FILE* stream = descriptor < 0 ? nullptr : fdopen(descriptor, "wb");
    if (!stream) {
        if (descriptor >= 0) close(descriptor);
        return false;
    }
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream) == 1) &&
                         std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
    return std::fclose(stream) == 0 && written;
}

// Calls `visit` with each key of a dictionary whose value is an element of that type.
void forEachEntry(pugi::xml_node dictionary, std::string_view type, auto visit) {
    for (const pugi::xml_node key : dictionary.children("key")) {
        const pugi::xml_node value = key.next_sibling();
        if (value.name() == type) visit(key.child_value(), value);
    }
}

} // namespace

Files::Files(const fs::path& resources, const fs::path& writable)
    : resources(fs::absolute(resources)), writable(fs::absolute(writable) / "") {}

bool Files::exists(const std::string& path) const {
    std::error_code ignored;
    return path.find('\0') == std::string::npos && fs::is_regular_file(locate(path), ignored);
}

std::optional<std::string> Files::read(const std::string& path) const {
    if (!exists(path)) return std::nullopt;
    std::ifstream stream(locate(path), std::ios::binary | std::ios::ate);
    const std::streamoff length = stream.tellg();
    if (length < 0) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(length), '\0');
    if (!stream.seekg(0).read(bytes.data(), length)) return std::nullopt;
    return bytes;
}

std::error_code makeFolders(const fs::path& folder) {
    fs::path made;
    for (const fs::path& step : folder) {
        made /= step;
        if (mkdir(made.c_str(), static_cast<mode_t>(privateFolder)) == 0) continue;
        const std::error_code error(errno, std::generic_category());
        std::error_code ignored;
        if (!fs::is_directory(made, ignored)) return error;
    }
    return {};
}

int openPrivateFile(const fs::path& file, int flags) {
    const int descriptor = open(file.c_str(), flags | O_CREAT | O_CLOEXEC, static_cast<mode_t>(privateFile));
    // The mode given to open() is only for a file that it creates.
    if (descriptor >= 0) fchmod(descriptor, static_cast<mode_t>(privateFile));
    return descriptor;
}

bool writeFile(const fs::path& file, std::string_view bytes) {
    std::error_code error;
    makeFolders(file.parent_path());
    const fs::path unfinished = file.string() + ".unfinished";
    if (writeDurably(unfinished, bytes)) {
        fs::rename(unfinished, file, error);
        if (!error) return true;
    }
    fs::remove(unfinished, error);
    return false;
}

PropertyList readPropertyList(const std::string& path) {
    const auto bytes = files().read(path);
    pugi::xml_document document;
    if (!bytes ||
        !document.load_buffer(bytes->data(), bytes->size(), pugi::parse_default | pugi::parse_ws_pcdata_single)) {
        logWarning("cannot read the property list ", path);
        return {};
    }
    PropertyList list;
    forEachEntry(document.child("plist").child("dict"), "dict", [&](const char* name, pugi::xml_node dictionary) {
        auto& strings = list[name];
        forEachEntry(dictionary, "string",
                     [&](const char* key, pugi::xml_node text) { strings[key] = text.child_value(); });
    });
    return list;
}

} // namespace engine
