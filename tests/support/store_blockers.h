#pragma once

#include <filesystem>
#include <sys/stat.h>

// Something that can stand where the store or one of its companions belongs, and that no database can be kept in.
struct StoreBlocker {
    const char* name;
    // Behind the store's file name: nothing for the store itself, or a companion's ending.
    const char* ending;
    std::filesystem::file_type type;
    void (*make)(const std::filesystem::path& at);
};

inline const StoreBlocker storeBlockers[] = {
    {"a folder", "", std::filesystem::file_type::directory,
     [](const std::filesystem::path& at) { std::filesystem::create_directory(at); }},
    {"a pipe", "", std::filesystem::file_type::fifo, [](const std::filesystem::path& at) { mkfifo(at.c_str(), 0600); }},
    {"a link that leads nowhere", "", std::filesystem::file_type::symlink,
     [](const std::filesystem::path& at) { std::filesystem::create_symlink(at.parent_path() / "gone" / "store", at); }},
    {"a folder at its journal", "-wal", std::filesystem::file_type::directory,
     [](const std::filesystem::path& at) { std::filesystem::create_directory(at); }},
    {"a folder at its index", "-shm", std::filesystem::file_type::directory,
     [](const std::filesystem::path& at) { std::filesystem::create_directory(at); }},
    {"a pipe at its index", "-shm", std::filesystem::file_type::fifo,
     [](const std::filesystem::path& at) { mkfifo(at.c_str(), 0600); }},
};
