/*
 * Keeps the list of open resource packages and answers which of them holds a file, the last listed
 * first. Open replaces the list and Refresh reopens packages whose file has changed, while Find
 * searches the open readers and remembers its last hit for the exported file functions. Under
 * serves other threads: it works from a copy of the paths taken under a mutex and opens its own
 * readers, so it never touches the listed ones.
 */
#include "native/packages.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "base/error.h"
#include "base/ref.h"
#include "native/entry_points.h"
#include "native/library.h"

namespace Telvar::native {
namespace {

constexpr std::string_view kInsideApplication = "apk:";

/// The file that is, or holds, the package.
std::string FileOf(const std::string& path) {
    // For "apk:res.ztp" this is the application archive, and OpenPackage then looks inside it for
    // "assets/res.ztp".
    return path.starts_with(kInsideApplication) ? Option(zt_kApplicationArchive) : path;
}

std::optional<ZipReader> OpenPackage(const std::string& path) {
    const ZipReader file = ZipReader::OpenFile(FileOf(path));
    if (!path.starts_with(kInsideApplication)) return file;
    const std::string name = "assets/" + path.substr(kInsideApplication.size());
    // An inner package that is absent gives none without an error, so OpenOrSkip logs nothing for
    // it.
    return file.Find(name) ? std::optional(file.OpenInner(name)) : std::nullopt;
}

/// None for one that cannot be read, which is logged.
std::optional<ZipReader> OpenOrSkip(const std::string& path) {
    try {
        return OpenPackage(path);
    } catch (const Error& error) {
        LogProblem(fmt::format("skipping the package {}: {}", path, error.what()));
        return std::nullopt;
    }
}

/// Whether two paths, either of which may be relative or not there yet, name one file.
bool SameFile(const std::string& one, const std::string& other) {
    // With an error code the calls report failure instead of throwing, and a path that cannot be
    // resolved counts as a different file.
    std::error_code failed;
    const std::filesystem::path first = std::filesystem::weakly_canonical(one, failed);
    if (failed) return false;
    const std::filesystem::path second = std::filesystem::weakly_canonical(other, failed);
    return !failed && first == second;
}

}  // namespace

Packages& Packages::Instance() {
    return Immortal<Packages>();
}

void Packages::Open(std::vector<std::string> paths) {
    {
        const std::lock_guard lock(pathsLock_);
        // Copied before the loop below moves the strings out of the parameter.
        paths_ = paths;
    }
    listed_.clear();
    // The identity starts out empty, which differs from any real one, so the Refresh below tries
    // to open each package.
    for (std::string& path : paths) listed_.push_back({std::move(path)});
    Refresh();
}

std::vector<ZipReader> Packages::Under(const std::string& path) const {
    std::vector<std::string> paths;
    {
        // The lock covers just the copy, so Open need not wait while packages are being read from
        // disk.
        const std::lock_guard lock(pathsLock_);
        paths = paths_;
    }
    // The search runs from the end, so if a path is listed twice its last place counts. With a, b,
    // c listed and b asked for, the result is a alone.
    const auto top = std::ranges::find_if(
        paths.rbegin(), paths.rend(), [&path](const std::string& listed) { return SameFile(listed, path); });
    if (top == paths.rend()) return {};

    // As Refresh would, a missing or damaged package is skipped.
    std::vector<ZipReader> under;
    for (auto below = std::next(top); below != paths.rend(); ++below) {
        if (Identify(FileOf(*below)) == FileIdentity{}) continue;
        if (std::optional<ZipReader> package = OpenOrSkip(*below)) under.push_back(std::move(*package));
    }
    return under;
}

void Packages::Refresh() {
    for (Listed& package : listed_) Refresh(package);
    // The remembered hit holds a reader of its own and could otherwise go on answering from a
    // package that has been replaced.
    lastFound_.reset();
}

const std::optional<PackageFile>& Packages::Find(std::string_view name) {
    // Only a hit is remembered: after a miss lastFound_ is empty, and the same name is searched
    // for again.
    if (!lastFound_ || name != lastName_) {
        lastName_ = name;
        lastFound_ = Search(name);
    }
    return lastFound_;
}

std::optional<PackageFile> Packages::Search(std::string_view name) const {
    // In a ZIP archive a name that ends in a slash is a folder, not a file.
    if (name.ends_with('/')) return std::nullopt;
    for (auto package = listed_.rbegin(); package != listed_.rend(); ++package) {
        if (!package->reader) continue;
        if (const ZipEntry* entry = package->reader->Find(name)) return PackageFile{*package->reader, entry};
    }
    return std::nullopt;
}

Packages::FileIdentity Packages::Identify(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return {};
    // The inode catches a file put in place by renaming, and the change time one rewritten at the
    // same size.
    return {static_cast<std::int64_t>(status.st_dev), static_cast<std::int64_t>(status.st_ino),
            status.st_size, status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
}

void Packages::Refresh(Listed& package) {
    const FileIdentity identity = Identify(FileOf(package.path));
    // The identity is stored even when opening fails, so a damaged package is not tried and logged
    // again until its file changes.
    if (identity == package.identity) return;
    package.identity = identity;
    package.reader.reset();
    if (identity == FileIdentity{}) return;

    package.reader = OpenOrSkip(package.path);
    if (package.reader) LogDetail(fmt::format("opened the package {}", package.path));
}

TELVAR_ENTRY_POINT int zt_ZTP_File_Exists(const char* path) {
    return Packages::Instance().Find(path).has_value();
}

TELVAR_ENTRY_POINT std::int64_t zt_ZTP_File_Length(const char* path) {
    const std::optional<PackageFile>& file = Packages::Instance().Find(path);
    // A missing file and one whose recorded size cannot be right both give -1, so 0 means a file
    // that is really empty.
    return file && file->entry->HasReadableSize() ? static_cast<std::int64_t>(file->entry->size) : -1;
}

TELVAR_ENTRY_POINT const char* zt_ZTP_File_Package(const char* path) {
    const std::optional<PackageFile>& file = Packages::Instance().Find(path);
    return file ? file->package.Label().c_str() : "";
}

}  // namespace Telvar::native
