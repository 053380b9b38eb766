#pragma once

#include "engine/store.h"
#include "support/outside_files.h"

#include <filesystem>
#include <sys/stat.h>

// Something that can stand where the store or one of its companions belongs, and that no database can be kept in,
// or may only be reached through a link to a file outside the data folder. What it is, and holds, is the player's.
struct StoreBlocker {
    const char* name;
    // Behind the store's file name: nothing for the store itself, or a companion's ending.
    const char* ending;
    std::filesystem::file_type type;
    // At `at`, with what it needs in `outside`, a folder beside the data folder.
    void (*make)(const std::filesystem::path& at, const std::filesystem::path& outside);
};

namespace blockers {

namespace fs = std::filesystem;

// One of the player's, with what they keep in it.
inline void folder(const fs::path& at, const fs::path&) {
    fs::create_directories(at / "photos");
    writeOutside(at / "notes.txt", "Tea at four.\n");
    writeOutside(at / "photos" / "cat.jpg", "not really a cat");
    const fs::perms runnable = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec;
    writeOutside(at / "run.sh", "#!/bin/sh\necho hello\n", runnable);
    fs::permissions(at / "photos", runnable | fs::perms::group_write);
}
inline void pipe(const fs::path& at, const fs::path&) {
    mkfifo(at.c_str(), 0600);
}
inline void deadLink(const fs::path& at, const fs::path& outside) {
    fs::create_symlink(outside / "gone" / "store", at);
}
inline void linkTo(const fs::path& at, const fs::path& outside, const std::string& name, const std::string& bytes) {
    fs::create_directories(outside);
    writeOutside(outside / name, bytes);
    fs::create_symlink(outside / name, at);
}

} // namespace blockers

inline const StoreBlocker storeBlockers[] = {
    {"a folder", "", std::filesystem::file_type::directory, blockers::folder},
    {"a pipe", "", std::filesystem::file_type::fifo, blockers::pipe},
    {"a link that leads nowhere", "", std::filesystem::file_type::symlink, blockers::deadLink},
    {"a text of the player's", "", std::filesystem::file_type::regular,
     [](const std::filesystem::path& at, const std::filesystem::path&) { writeOutside(at, "Buy milk.\n"); }},
    {"a link to a text file", "", std::filesystem::file_type::symlink,
     [](const std::filesystem::path& at, const std::filesystem::path& outside) {
         blockers::linkTo(at, outside, "notes.txt", "Buy milk.\n");
     }},
    {"a link to an empty file", "", std::filesystem::file_type::symlink,
     [](const std::filesystem::path& at, const std::filesystem::path& outside) {
         blockers::linkTo(at, outside, "empty", "");
     }},
    {"a link to another database", "", std::filesystem::file_type::symlink,
     [](const std::filesystem::path& at, const std::filesystem::path& outside) {
         std::filesystem::create_directories(outside);
         {
             engine::Store other(outside / "other.db");
             other.setString("theirs", "yes");
             other.flush();
         }
         std::filesystem::permissions(outside / "other.db", outsideMode);
         std::filesystem::create_symlink(outside / "other.db", at);
     }},
    {"a folder at its journal", "-wal", std::filesystem::file_type::directory, blockers::folder},
    {"a folder at its index", "-shm", std::filesystem::file_type::directory, blockers::folder},
    {"a pipe at its index", "-shm", std::filesystem::file_type::fifo, blockers::pipe},
    {"a pipe at its rollback journal", "-journal", std::filesystem::file_type::fifo, blockers::pipe},
    {"a folder at its rollback journal", "-journal", std::filesystem::file_type::directory, blockers::folder},
    {"a link that leads nowhere at its rollback journal", "-journal", std::filesystem::file_type::symlink,
     blockers::deadLink},
    {"a link to a text file at its index", "-shm", std::filesystem::file_type::symlink,
     [](const std::filesystem::path& at, const std::filesystem::path& outside) {
         blockers::linkTo(at, outside, "notes.txt", "Buy milk.\n");
     }},
};
