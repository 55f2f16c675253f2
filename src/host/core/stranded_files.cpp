#include "host/core/stranded_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "base/error.h"
#include "base/file_operations.h"
#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"

namespace Telvar {
namespace {

namespace fs = std::filesystem;

constexpr char kProcesses[] = "/proc";

/// The file name of a process's program. It stays so when the program has been replaced since it started.
std::optional<std::string> ProgramOf(const fs::path& process) {
    constexpr std::string_view kReplaced = " (deleted)";
    std::error_code failed;
    std::string program = fs::read_symlink(process / "exe", failed).filename();
    if (failed) return std::nullopt;
    if (program.ends_with(kReplaced)) program.resize(program.size() - kReplaced.size());
    return program;
}

std::optional<std::pair<dev_t, ino_t>> IdentityOf(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return std::pair(status.st_dev, status.st_ino);
}

bool IsNumber(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// The process that writes "NAME.PID-N.tmp"; none for any other name.
std::optional<pid_t> WriterOf(std::string_view name) {
    constexpr std::string_view kEnd = ".tmp";
    if (!name.ends_with(kEnd)) return std::nullopt;
    name.remove_suffix(kEnd.size());
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::vector<std::string> numbers = Split(name.substr(dot + 1), '-');
    if (numbers.size() != 2 || !IsNumber(numbers[0]) || !IsNumber(numbers[1])) return std::nullopt;
    return TryParse<pid_t>(numbers[0]);
}

}  // namespace

StrandedFiles::StrandedFiles() {
    const std::optional<std::string> program = ProgramOf("/proc/self");
    std::error_code failed;
    for (fs::directory_iterator entry(kProcesses, failed), end; program && !failed && entry != end;
         entry.increment(failed)) {
        const std::string name = entry->path().filename();
        const std::optional<pid_t> process = IsNumber(name) ? TryParse<pid_t>(name) : std::nullopt;
        if (!process || *process == getpid() || ProgramOf(entry->path()) != program) continue;
        players_.insert(*process);
        NoteOpenFiles(entry->path());
    }
    // Without these no player can be told from another program, and any file may be one's.
    isSure_ = program && !failed;
}

void StrandedFiles::NoteOpenFiles(const std::string& process) {
    std::error_code failed;
    for (fs::directory_iterator file(process + "/fd", failed), end; !failed && file != end;
         file.increment(failed)) {
        if (const auto identity = IdentityOf(file->path())) heldOpen_.insert(*identity);
    }
}

void StrandedFiles::RemoveReplacements(const std::string& folder) const {
    if (!files::IsFolder(folder)) return;
    RunLogged([&] {
        for (const std::string& name : files::ListFiles(folder)) {
            if (const std::optional<pid_t> writer = WriterOf(name)) Remove(fs::path(folder) / name, writer);
        }
    });
}

void StrandedFiles::RemoveEverythingBelow(const std::string& folder) const {
    if (!files::IsFolder(folder)) return;
    RunLogged([&] {
        for (const std::string& path : files::ListRecursively(folder)) Remove(fs::path(folder) / path, {});
    });
}

bool StrandedFiles::IsOwned(const std::string& path, std::optional<pid_t> writer) const {
    if (!isSure_ || (writer && players_.contains(*writer))) return true;
    const auto identity = IdentityOf(files::ToNative(path));
    return identity && heldOpen_.contains(*identity);
}

void StrandedFiles::Remove(const std::string& path, std::optional<pid_t> writer) const {
    if (IsOwned(path, writer)) return;
    try {
        if (files::RemoveFile(path)) Log::Info("removed {}, which a player that was stopped had left", path);
    } catch (const IoError& error) {
        Log::Warning("cannot remove what a player that was stopped had left: {}", error.what());
    }
}

}  // namespace Telvar
