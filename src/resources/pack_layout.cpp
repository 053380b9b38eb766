/*
 * Works out where a resource pack's files belong: the two folders that hold a pack, the character
 * folders inside it, and the path at which a pack file overrides a packaged resource. Paths are
 * built from the writable path on each call and nothing is kept between calls. The character
 * folders follow networkTool's list as it stands at that moment, so an empty list gives none.
 */
#include "resources/pack_layout.h"

#include "app/globals.h"
#include "engine/files.h"
#include "engine/host.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/unfinished_files.h"
#include "net/network_tool.h"
#include "resources/global_language.h"

namespace {

// Where resources lie, packaged or in the writable folder.
constexpr const char* resourceRoot = "kvl";

} // namespace

std::string updateArea() {
    return engine::files().writablePath() + "vntemp";
}

std::string projectFolder() {
    return engine::files().writablePath() + PROJECT_NAME;
}

void tidyOwnFiles() {
    engine::clearUnfinishedWrites(engine::files().writablePath(), {engine::deviceNumberFile});
    for (const std::string& folder : {updateArea(), projectFolder(), engine::files().writablePath() + resourceRoot}) {
        engine::makePrivate(folder);
        engine::clearUnfinishedWritesBelow(folder);
    }
}

std::vector<std::string> characterFolders() {
    std::vector<std::string> names;
    for (const TextMap& character : networkTool->getUpdataUse_AllCharacters()) {
        const std::string name = textOf(character, "name");
        if (engine::staysInFolder(name)) {
            names.push_back(name);
        } else {
            engine::logWarning("ResManager : no folder for the character name \"", name, "\"");
        }
    }
    return names;
}

std::string resourcePathOf(const std::string& packPath) {
    const std::filesystem::path file = resourceRoot + ("/" + packPath);
    std::filesystem::path folder = file.parent_path();
    // Translates just the folder directly above the file, so "Itsuki" becomes "c3" and the
    // language folder before it is untouched. A folder that contains no character's name gives ""
    // and keeps its own name.
    const std::string scriptFolder = GlobalLanguage::exchangeCharacterName(folder.filename());
    if (!scriptFolder.empty()) folder.replace_filename(scriptFolder);
    return folder / file.filename();
}
