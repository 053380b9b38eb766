/*
 * Chooses between the writable and the packaged copy of a resource, and prepares the folders that
 * packs are installed into. The lookup tries the disk on each call and remembers nothing, so a
 * file stored later is found by the next lookup. createFolder first lists the whole tree, then
 * makes it.
 */
#include "resources/res_manager.h"

#include "app/globals.h"
#include "engine/files.h"
#include "engine/log.h"
#include "net/network_tool.h"
#include "platform/equipment_tool.h"
#include "resources/pack_layout.h"

#include <fcntl.h>
#include <unistd.h>

std::string ResManager::isUserDocumentsRes(const std::string& path) const {
    const std::string candidate = engine::files().writablePath() + path;
    // Without waiting, as opening a pipe would.
    const int file = open(candidate.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // Opening the file, rather than asking whether it exists, means that one without read
    // permission falls back to the given path too.
    if (file < 0) return path;
    close(file);
    return candidate;
}

void ResManager::createFolder() const {
    const std::string root = projectFolder() + "/";
    std::vector<std::string> folders{root, root + "res", root + "res/common"};
    for (const char* kind : packCommonFolders)
        folders.push_back(root + "res/common/" + kind);

    const std::vector<std::string> characters = characterFolders();
    for (const char* language : packLanguages) {
        const std::string folder = root + "res/language/" + language;
        // The shared parent is listed once for each language, so the loop below meets it again
        // after it has been made.
        folders.insert(folders.end(), {root + "res/language", folder});
        for (const char* name :
             {"news", "prologue", "ui", "Ryota Ishikure", "Haruto Yoshinaga", "Sayuri", "Jun Ebisawa"}) {
            folders.push_back(folder + "/" + name);
        }
        for (const std::string& name : characters)
            folders.push_back(folder + "/" + name);
    }

    for (const std::string& folder : folders) {
        // A result that tests true means failure, which is why the warning comes first. The loop
        // goes on with the remaining folders either way.
        if (engine::makeFolders(folder)) {
            engine::logWarning("ResManager : can not create directory ", folder);
        } else {
            engine::logInfo("ResManager : sessful create directory ", folder);
        }
    }
    equipmentTool->addSkipBackupAttributeToItemAtPath(projectFolder());
}
