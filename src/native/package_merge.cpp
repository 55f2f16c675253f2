#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>

#include "base/file_operations.h"
#include "base/files.h"
#include "base/patch_file.h"
#include "native/entry_points.h"
#include "native/library.h"
#include "native/packages.h"

namespace Telvar::native {
namespace {

constexpr std::string_view kPackageName = "res.ztp";

struct Failure {
    zt_MergeError number = zt_kMerged;
    std::string text;
};

thread_local Failure lastFailure;

/// Merges into one folder take turns, in this process and across others, or one would undo the other.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder) : descriptor_(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (descriptor_ < 0) throw IoError("cannot open the folder \"{}\"", folder);
        TEMP_FAILURE_RETRY(flock(descriptor_, LOCK_EX));
    }
    ~FolderLock() { close(descriptor_); }
    FolderLock(const FolderLock&) = delete;

private:
    int descriptor_;
};

/// What a merge that was killed has left of its files::Replacement.
void RemoveLeftovers(const std::string& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (name.starts_with(kPackageName) && name.ends_with(".tmp")) unlink(entry.path().c_str());
    }
}

/// A damaged package counts as none: the game is running without it, and must still be able to update.
std::optional<ZipReader> OpenIfSound(const std::string& path) {
    try {
        if (files::IsFile(path)) return ZipReader::OpenFile(path);
    } catch (const FormatError& error) {
        LogProblem(fmt::format("the merge starts a new package: {}", error.what()));
    }
    return std::nullopt;
}

/// Its work is done, and the scripts may be killed before they would remove it.
void RemoveMerged(const std::string& patchPath) {
    try {
        files::RemoveFile(patchPath);
    } catch (const IoError& error) {
        LogProblem(fmt::format("the merged patch stays: {}", error.what()));
    }
}

/// The patch goes the moment the new package is in place, so that a kill seldom finds both.
void Merge(const VerifiedPatch& patch, const std::string& folder, const std::string& patchPath) {
    files::CreateFolders(folder);
    const FolderLock lock(folder);
    RemoveLeftovers(folder);

    const std::string path = std::filesystem::path(folder) / kPackageName;
    const std::optional<ZipReader> package = OpenIfSound(path);
    std::vector<ZipReader> asRead = Packages::Instance().Under(path);
    if (package) asRead.insert(asRead.begin(), *package);
    patch.RequireBase(asRead);

    ZipWriter merged;
    patch.MergeInto(merged, package ? &*package : nullptr);
    files::Replacement file(path);
    file.Write(merged.Finish());
    file.Commit([&patchPath] { RemoveMerged(patchPath); });
}

Failure TryMerge(const std::string& folder, const std::string& patchPath) {
    const std::string key = Option(zt_kPatchPublicKey);
    if (key.empty())
        return {zt_kNoKey, fmt::format("the setting \"{}\" is missing from game.json", zt_kPatchPublicKey)};

    std::optional<VerifiedPatch> patch;
    try {
        Merge(patch.emplace(patchPath, key), folder, patchPath);
        return {};
    } catch (const SignatureError& error) {
        return {zt_kPatchNotSigned, error.what()};
    } catch (const PatchBaseError& error) {
        return {zt_kPatchNotForPackage, error.what()};
    } catch (const std::exception& error) {
        if (patch) return {zt_kPackageNotWritten, error.what()};
        if (!dynamic_cast<const ArgumentError*>(&error)) return {zt_kPatchUnreadable, error.what()};
        return {zt_kNoKey, fmt::format("the setting \"{}\": {}", zt_kPatchPublicKey, error.what())};
    }
}

}  // namespace

TELVAR_ENTRY_POINT int zt_ZTP_PackagePatch(const char* targetDir, const char* patchFilename) {
    lastFailure = TryMerge(targetDir, patchFilename);
    return lastFailure.number == zt_kMerged;
}

TELVAR_ENTRY_POINT int zt_ZTP_PackageGetLastError(char* errMsg, int maxErrMsgSize) {
    if (errMsg && maxErrMsgSize > 0) std::snprintf(errMsg, maxErrMsgSize, "%s", lastFailure.text.c_str());
    return lastFailure.number;
}

}  // namespace Telvar::native
