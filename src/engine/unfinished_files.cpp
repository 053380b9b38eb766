#include "engine/unfinished_files.h"

#include "engine/files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr std::string_view marker = ".unfinished-";
constexpr std::string_view pattern = "XXXXXX";
// A launch takes a new file for a leftover only if it started in the moment between the file's making and its locking.
constexpr int attempts = 3;
// Deeper than any folder the app makes, and shallow enough that the walk cannot run out of descriptors.
constexpr int deepestFolder = 32;

bool isLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The name of the file that a name of that shape was for; empty for any other name.
std::string_view finishedNameOf(std::string_view name) {
    if (name.size() <= marker.size() + pattern.size()) return {};
    const std::string_view letters = name.substr(name.size() - pattern.size());
    const std::string_view rest = name.substr(0, name.size() - pattern.size());
    if (!std::all_of(letters.begin(), letters.end(), isLetterOrDigit) || !rest.ends_with(marker)) return {};
    return rest.substr(0, rest.size() - marker.size());
}

bool isLeftOverFile(const struct stat& status) {
    return S_ISREG(status.st_mode) && status.st_nlink == 1 && status.st_uid == geteuid() &&
           (status.st_mode & 07777) == static_cast<mode_t>(privateFile);
}

// On the clock that stamps files, which lags the precise one by up to a tick.
timespec coarseTimeNow() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return now;
}

const timespec processStart = coarseTimeNow();

// A file that another copy of the app made after this one started belongs to a write that may not yet hold its lock.
bool isOlderThanThisProcess(const struct stat& status) {
    const timespec& made = status.st_ctim;
    return made.tv_sec < processStart.tv_sec ||
           (made.tv_sec == processStart.tv_sec && made.tv_nsec < processStart.tv_nsec);
}

bool isSameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Opened without waiting, and looked at again through the descriptor, so that nothing put in its place is removed.
void removeIfLeftOver(int folder, const char* name) {
    struct stat status {};
    struct stat opened {};
    if (fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !isLeftOverFile(status) ||
        !isOlderThanThisProcess(status)) {
        return;
    }
    const int descriptor = openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return;
    // A running write holds the lock until the file has its own name, so this one is gone from here then.
    if (fstat(descriptor, &opened) == 0 && isSameFile(opened, status) && flock(descriptor, LOCK_EX | LOCK_NB) == 0 &&
        fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0 && isSameFile(opened, status)) {
        unlinkat(folder, name, 0);
    }
    close(descriptor);
}

bool isFolder(int folder, const dirent& entry) {
    if (entry.d_type != DT_UNKNOWN) return entry.d_type == DT_DIR;
    struct stat status {};
    return fstatat(folder, entry.d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(status.st_mode);
}

// Calls `visit` with the listing's descriptor and each entry of the folder; the folder is the caller's to close.
void forEachEntry(int folder, auto visit) {
    const int listed = dup(folder);
    DIR* listing = listed < 0 ? nullptr : fdopendir(listed);
    if (!listing) {
        if (listed >= 0) close(listed);
        return;
    }
    while (const dirent* entry = readdir(listing)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) visit(*entry);
    }
    closedir(listing);
}

void clearBelow(int folder, int depth) {
    forEachEntry(folder, [&](const dirent& entry) {
        if (!isFolder(folder, entry)) {
            if (!finishedNameOf(entry.d_name).empty()) removeIfLeftOver(folder, entry.d_name);
            return;
        }
        if (depth >= deepestFolder) return;
        const int inside = openat(folder, entry.d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (inside < 0) return;
        clearBelow(inside, depth + 1);
        close(inside);
    });
}

} // namespace

int makeUnfinishedFile(const std::filesystem::path& file, std::string& name) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        name = file.string() + std::string(marker) + std::string(pattern);
        // Made with O_EXCL, so never through what stands at a name, and private.
        const int descriptor = mkostemp(name.data(), O_CLOEXEC);
        if (descriptor < 0) return -1;
        // Waits only while a launch that clears leftovers holds it, and that launch has removed it then.
        while (flock(descriptor, LOCK_EX) != 0 && errno == EINTR) {
        }
        struct stat status {};
        if (fstat(descriptor, &status) == 0 && status.st_nlink > 0) return descriptor;
        close(descriptor);
    }
    return -1;
}

void clearUnfinishedWrites(const std::filesystem::path& folder, std::initializer_list<std::string_view> names) {
    const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0) return;
    forEachEntry(opened, [&](const dirent& entry) {
        const std::string_view finished = finishedNameOf(entry.d_name);
        if (!finished.empty() && std::find(names.begin(), names.end(), finished) != names.end())
            removeIfLeftOver(opened, entry.d_name);
    });
    close(opened);
}

void clearUnfinishedWritesBelow(const std::filesystem::path& folder) {
    const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (opened < 0) return;
    clearBelow(opened, 0);
    close(opened);
}

} // namespace engine
