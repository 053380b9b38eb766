#include "engine/files.h"

#include "engine/log.h"
#include "engine/unfinished_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <pugixml.hpp>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr mode_t modeBits = 07777;
constexpr auto privateFileMode = static_cast<mode_t>(privateFile);
constexpr auto privateFolderMode = static_cast<mode_t>(privateFolder);

// All of them, and on the disk.
bool writeDurably(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return fsync(descriptor) == 0;
}

// No file is opened: closing one of the database's would drop the locks that a connection of this process holds.
// Gives whether a folder stands there, which is left as it is.
bool makeFilePrivateAt(int folder, const char* name, struct stat& status) {
    if (fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0) return false;
    if (S_ISREG(status.st_mode) && status.st_nlink == 1 && (status.st_mode & modeBits) != privateFileMode)
        fchmodat(folder, name, privateFileMode, AT_SYMLINK_NOFOLLOW);
    return S_ISDIR(status.st_mode);
}

void makePrivateAt(int folder, const char* name) {
    struct stat status {};
    if (!makeFilePrivateAt(folder, name, status) || (status.st_mode & modeBits) == privateFolderMode) return;
    const int inside = openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (inside < 0) return;
    const int listed = dup(inside);
    if (DIR* listing = listed < 0 ? nullptr : fdopendir(listed)) {
        while (const dirent* entry = readdir(listing)) {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                makePrivateAt(inside, entry->d_name);
        }
        closedir(listing);
    } else if (listed >= 0) {
        close(listed);
    }
    // Last, so that a walk cut short is made again at the next launch.
    fchmod(inside, privateFolderMode);
    close(inside);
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

void makePrivate(const fs::path& entry) {
    makePrivateAt(AT_FDCWD, entry.c_str());
}

void makeFilePrivate(const fs::path& file) {
    struct stat status {};
    makeFilePrivateAt(AT_FDCWD, file.c_str(), status);
}

void makePrivateIfItBegins(const fs::path& file, std::string_view header) {
    struct stat status {};
    if (lstat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink != 1) return;
    const int descriptor = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return;
    // Looked at through the descriptor, so that nothing can be put in its place meanwhile.
    std::string start(header.size(), '\0');
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1 &&
        pread(descriptor, start.data(), start.size(), 0) == static_cast<ssize_t>(start.size()) && start == header) {
        fchmod(descriptor, privateFileMode);
    }
    close(descriptor);
}

bool isTaken(const fs::path& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

bool blocksAFile(const fs::path& path) {
    std::error_code ignored;
    const fs::file_type type = fs::symlink_status(path, ignored).type();
    return type != fs::file_type::not_found && type != fs::file_type::regular;
}

std::string nameToSetAside(const fs::path& file, std::initializer_list<const char*> endings) {
    const auto isFree = [&](const std::string& name) {
        return !isTaken(name) &&
               std::none_of(endings.begin(), endings.end(), [&](const char* ending) { return isTaken(name + ending); });
    };
    std::string aside;
    for (int number = 1; aside.empty() || !isFree(aside); ++number)
        aside = file.string() + ".damaged-" + std::to_string(number);
    return aside;
}

bool writeFile(const fs::path& file, std::string_view bytes) {
    makeFolders(file.parent_path());
    std::string unfinished;
    const int descriptor = makeUnfinishedFile(file, unfinished);
    if (descriptor < 0) return false;
    const bool written = writeDurably(descriptor, bytes) && rename(unfinished.c_str(), file.c_str()) == 0;
    if (!written) unlink(unfinished.c_str());
    // Lets go of the lock only once the file has its own name.
    close(descriptor);
    return written;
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
