/*
 * Makes a uniquely named temporary folder and removes it, contents included, when done.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

// A new, empty folder that goes with this object.
class TempFolder {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "corvane-XXXXXX";
        // mkdtemp writes the chosen name over the X's, so root is taken afterwards.
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
        root = name;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        // The error code keeps a failed removal from throwing here.
        std::filesystem::remove_all(root, ignored);
    }

    std::filesystem::path operator/(const std::filesystem::path& name) const { return root / name; }

private:
    std::filesystem::path root;
};
