#include "host/core/stranded_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

#include "base/error.h"
#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/scope.h"
#include "base/text.h"

namespace Telvar {
namespace {

namespace fs = std::filesystem;

constexpr char kProcesses[] = "/proc";

/// The endings of the kit's partial downloads, before any ".PID-N.tmp": one beside its archive, and those on
/// their way in a folder of their own.
constexpr std::string_view kBesideArchive = ".dl";
constexpr std::string_view kWhole = ".dl.sync";
constexpr std::string_view kPart = ".dl.asyn.p";

using Identity = std::pair<dev_t, ino_t>;

/// The file name of a process's program. It stays so when the program has been replaced since it started.
std::optional<std::string> ProgramOf(const fs::path& process) {
    constexpr std::string_view kReplaced = " (deleted)";
    std::error_code failed;
    std::string program = fs::read_symlink(process / "exe", failed).filename();
    if (failed) return std::nullopt;
    if (program.ends_with(kReplaced)) program.resize(program.size() - kReplaced.size());
    return program;
}

std::optional<Identity> IdentityOf(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return Identity(status.st_dev, status.st_ino);
}

bool IsNumber(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// "NAME.PID-N.tmp", taken apart.
struct Named {
    std::string_view written;
    pid_t writer;
};

std::optional<Named> WriterOf(std::string_view name) {
    constexpr std::string_view kEnd = ".tmp";
    if (!name.ends_with(kEnd)) return std::nullopt;
    name.remove_suffix(kEnd.size());
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::vector<std::string> numbers = Split(name.substr(dot + 1), '-');
    if (numbers.size() != 2 || !IsNumber(numbers[0]) || !IsNumber(numbers[1])) return std::nullopt;
    const std::optional<pid_t> writer = TryParse<pid_t>(numbers[0]);
    if (!writer) return std::nullopt;
    return Named{name.substr(0, dot), *writer};
}

/// "NAME.dl.sync" or "NAME.dl.asyn.pN", as the kit names a download on its way.
bool IsOnItsWay(std::string_view name) {
    if (name.ends_with(kWhole)) return name.size() > kWhole.size();
    const std::size_t part = name.rfind(kPart);
    return part != std::string_view::npos && part > 0 && IsNumber(name.substr(part + kPart.size()));
}

/// Lists a folder's entries first, so that removing some does not disturb the listing.
std::vector<std::string> NamesIn(int folder) {
    std::vector<std::string> names;
    DIR* listing = fdopendir(dup(folder));
    if (!listing) return names;
    while (const dirent* entry = readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    closedir(listing);
    std::ranges::sort(names);
    return names;
}

void WarnOfLink(const std::string& path) {
    Log::Warning(
        "left \"{}\" alone: it is a link, and what stopped players left is looked for only in the "
        "data folder's own folders",
        Printable(path));
}

}  // namespace

StrandedFiles::StrandedFiles(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {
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

void StrandedFiles::RemoveReplacements(const std::string& folder,
                                       std::span<const std::string_view> names) const {
    const int opened = OpenWithoutLinks(folder);
    if (opened < 0) return;
    Sweep(opened, folder, false, [names](std::string_view name) {
        const std::optional<Named> named = WriterOf(name);
        return named && std::ranges::find(names, named->written) != names.end();
    });
}

void StrandedFiles::RemovePartialDownloads(const std::string& saved, const std::string& onTheirWay) const {
    if (const int opened = OpenWithoutLinks(saved); opened >= 0) {
        Sweep(opened, saved, true, [](std::string_view name) {
            const std::optional<Named> named = WriterOf(name);
            return named && named->written.ends_with(kBesideArchive) &&
                   named->written.size() > kBesideArchive.size();
        });
    }
    if (const int opened = OpenWithoutLinks(onTheirWay); opened >= 0) {
        Sweep(opened, onTheirWay, true, [](std::string_view name) {
            const std::optional<Named> named = WriterOf(name);
            return IsOnItsWay(named ? named->written : name);
        });
    }
}

/// Every step from the data folder down is opened as a folder that is no link, so that nothing can lead the
/// walk out of it. A folder elsewhere is only checked itself. Gives -1 for one that is missing or left alone.
int StrandedFiles::OpenWithoutLinks(const std::string& folder) const {
    std::error_code failed;
    const fs::path target = fs::absolute(files::ToNative(folder), failed).lexically_normal();
    const fs::path data = fs::absolute(files::ToNative(dataFolder_), failed).lexically_normal();
    if (failed) return -1;
    fs::path from = target.has_filename() ? target.parent_path() : target.parent_path().parent_path();
    fs::path steps = target.has_filename() ? target.filename() : target.parent_path().filename();
    const fs::path inData = target.lexically_relative(data);
    if (!data.empty() && !inData.empty() && *inData.begin() != ".." && *inData.begin() != ".") {
        from = data;
        steps = inData;
    }

    int at = open(from.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    fs::path reached = from;
    for (const fs::path& step : steps) {
        if (at < 0 || step.empty()) break;
        reached /= step;
        const int next = openat(at, step.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        const int reason = errno;
        struct stat status {};
        if (next < 0 && fstatat(at, step.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISLNK(status.st_mode))
            WarnOfLink(reached.string());
        else if (next < 0 && reason != ENOENT)
            Log::Warning("cannot look for what stopped players left in \"{}\": {}", Printable(reached.string()),
                         std::generic_category().message(reason));
        close(at);
        at = next;
    }
    return at;
}

/// Takes `folder` over.
void StrandedFiles::Sweep(int folder, const std::string& path, bool below, const Test& isLeftover) const {
    const ScopeExit closer([folder] { close(folder); });
    for (const std::string& name : NamesIn(folder)) {
        const std::string shown = (fs::path(path) / name).string();
        struct stat status {};
        if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
        const bool isLink = S_ISLNK(status.st_mode);
        if (S_ISDIR(status.st_mode) && below) {
            const int inner = openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (inner >= 0) Sweep(inner, shown, below, isLeftover);
            continue;
        }
        if ((!isLink && !S_ISREG(status.st_mode)) || !isLeftover(name)) {
            struct stat target {};
            if (isLink && below && fstatat(folder, name.c_str(), &target, 0) == 0 && S_ISDIR(target.st_mode))
                WarnOfLink(shown);
            continue;
        }
        const std::optional<Named> named = WriterOf(name);
        const std::optional<Identity> identity =
            isLink ? std::nullopt : std::optional(Identity(status.st_dev, status.st_ino));
        if (IsOwned(named ? std::optional(named->writer) : std::nullopt, identity)) continue;
        if (unlinkat(folder, name.c_str(), 0) == 0)
            Log::Info("removed {}{}, which a player that was stopped had left", isLink ? "the link " : "",
                      Printable(shown));
        else if (errno != ENOENT)
            Log::Warning("cannot remove what a player that was stopped had left: \"{}\": {}",
                         Printable(shown), std::generic_category().message(errno));
    }
}

bool StrandedFiles::IsOwned(std::optional<pid_t> writer, std::optional<Identity> identity) const {
    if (!isSure_ || (writer && players_.contains(*writer))) return true;
    return identity && heldOpen_.contains(*identity);
}

}  // namespace Telvar
