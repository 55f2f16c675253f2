/*
 * Compares the packages of two game folders and writes the signed difference, reading and checking
 * everything before it touches `out`.
 */
#include "app/patch_maker.h"

#include "app/game_files.h"
#include "base/files.h"
#include "base/patch_file.h"

namespace Telvar::app {

std::size_t WritePatch(const std::string& oldGame, const std::string& newGame, const std::string& keyFile,
                       const std::string& out) {
    RequireGame(oldGame);
    RequireGame(newGame);
    const MadePatch patch =
        MakePatch(PackageContent(oldGame), PackageContent(newGame), files::ReadText(keyFile));
    // A bare file name such as "game.patch" has no folder to create.
    if (const std::string folder = files::FolderOf(out); !folder.empty()) files::CreateFolders(folder);
    files::Replace(out, patch.bytes);
    return patch.fileCount;
}

}  // namespace Telvar::app
