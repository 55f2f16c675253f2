/*
 * Creates a uniquely named folder, writes files below it and removes the whole tree on
 * destruction.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/error.h"
#include "base/files.h"

namespace Telvar::test {

TempFolder::TempFolder(std::string_view parent)
    : path_((parent.empty() ? std::filesystem::temp_directory_path() : std::filesystem::path(parent)) /
            "telvar-XXXXXX") {
    // mkdtemp replaces the Xs within path_ itself, so path_ then holds the real name.
    if (!mkdtemp(path_.data())) throw IoError("cannot create {}", path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // With an error code, a failed removal does not throw from the destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Write(std::string_view relative, std::string_view content) const {
    const std::string path = *this / relative;
    files::CreateFolders(files::FolderOf(path));
    if (!(std::ofstream(path, std::ios::binary) << content)) throw IoError("cannot write {}", path);
    return path;
}

}  // namespace Telvar::test
