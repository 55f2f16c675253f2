#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "base/child_process.h"
#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"
#include "host/core/game_world.h"
#include "host/platform/win_interface.h"

// The Windows player does not restart in place: it hands over to an outside program, the update copier.

namespace Telvar {
namespace {

namespace fs = std::filesystem;

fs::path CopierPath() {
    return fs::absolute(WinInterface::Instance()->exeName + "_Data/StreamingAssets/noztp/copyFile.exe");
}

/// A program of the same name that works outside the player's folder is somebody else's.
bool IsOurCopier(const fs::path& process) {
    std::string name;
    std::ifstream names(process / "comm");
    std::getline(names, name);
    if (name != "copyFile" && name != "copyFile.exe") return false;
    std::error_code gone;
    const fs::path folder = fs::read_symlink(process / "cwd", gone) / "";
    return folder.string().starts_with((fs::current_path(gone) / "").string());
}

}  // namespace

void GameWorld::KillCopyFileProgress() {
    std::error_code error;
    for (fs::directory_iterator process("/proc", error), end; !error && process != end;
         process.increment(error)) {
        const std::optional<int> id = TryParse<int>(process->path().filename().string());
        if (id && IsOurCopier(process->path()) && kill(*id, SIGKILL) != 0) {
            Log::Info("kill process-copyFile error:{}", std::generic_category().message(errno));
        }
    }
}

void GameWorld::StartCopyFileProgress() {
    try {
        const std::string path = CopierPath();
        if (files::IsFile(path)) {
            LaunchCommand({path, {std::to_string(getpid())}, files::FolderOf(path)});
        } else {
            Log::Info("error:not exist copy file exe:{}", path);
        }
    } catch (const std::exception& error) {
        Log::Error("start process-copyFile error:{}", error.what());
    }
}

}  // namespace Telvar
