#pragma once

#include "drive/session.h"
#include "engine/director.h"
#include "engine/files.h"

namespace drive {

// Options for a run on a data folder of its own, emptied first, with the resources beside the program.
inline desktop::Options scratchOptions(const std::string& name) {
    const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    desktop::Options options;
    options.environment.resources = build / "resources";
    options.environment.writable = build / "scratch" / name;
    std::filesystem::remove_all(options.environment.writable);
    desktop::makeDataFolder(options.environment.writable, desktop::DataFolder::Named);
    return options;
}

// Puts a script into the writable folder, where it stands in for the prologue, which a first reader plays.
inline void replacePrologue(const std::string& languageFolder, std::string_view script) {
    engine::writeFile(engine::files().writablePath() + languageFolder + "prologue/prologue.json", script);
}

} // namespace drive
