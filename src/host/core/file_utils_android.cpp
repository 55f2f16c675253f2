/*
 * Serves files on Android from three places: the open packages, the device for paths that begin
 * with "/", and the application's own archive for paths below "assets/". Names are resolved by the
 * base class, whose search calls back into isFileExist here. The archive is opened at the first
 * lookup that reaches FindEntry, which also starts a timer that gradually hides the entries not
 * meant for this file system.
 */
#include <algorithm>

#include "base/files.h"
#include "base/log.h"
#include "engine/scene/application.h"
#include "engine/scene/time.h"
#include "host/core/file_utils_variants.h"
#include "host/utils/game_timer.h"

namespace Telvar {
namespace {

using engine::Application;

constexpr float kPruningInterval = 0.1f;

// Narrower than isAbsolutePath, which also accepts "assets/" paths; those need no search but lie
// in the archive.
bool IsOnDevice(std::string_view fullPath) {
    return fullPath.starts_with('/');
}

/// The application's own code and resources, and the engine's.
bool IsUnused(const ZipEntry& entry) {
    // True for "classes.dex" and "assets/bin/x", false for "assets/ui/a.png".
    return !entry.name.starts_with("assets") || entry.name.starts_with("assets/bin/");
}

}  // namespace

bool FileUtilsAndroid::init() {
    // The root has to be set before the base init, which appends it to the search paths.
    _defaultResRootPath = "assets/";
    zipRootPath = Application::DataPath();
    return FileUtils::init();
}

std::optional<Bytes> FileUtilsAndroid::getFileData(const std::string& fileName) {
    return doGetFileData(fileName);
}

bool FileUtilsAndroid::getFileDataAsyn(const std::string& fileName, const FileReadCallback& readcb,
                                       const Variant& arg, const Action<OptionalText>& /*buildcb*/) {
    if (fileName.empty()) return false;
    if (UsesPackages() && ZtpIO::IOReadAsynData(fileName, readcb, arg)) return true;
    std::optional<Bytes> bytes = doGetFileData(fileName);
    readcb(bytes ? MakeRef<Array<std::uint8_t>>(*std::move(bytes)) : nullptr, fileName, arg);
    return false;
}

std::string FileUtilsAndroid::fullPathForAssetBundleFilename(const std::string& fileName) {
    const std::string fullPath = fullPathForFilename(fileName);
    // A path outside the persistent folder is taken as an archive entry and written as archive,
    // "!" and entry, such as "base.apk!assets/a".
    return Contains(fullPath, Application::PersistentPath()) ? fullPath
                                                             : Application::DataPath() + "!" + fullPath;
}

bool FileUtilsAndroid::isFileExist(const std::string& filePath) {
    if (filePath.empty()) return false;
    if (FileUtils::isFileExist(filePath)) return true;
    // While a search is running this returns the candidate unchanged, which ends the recursion
    // between the two methods.
    const std::string fullPath = fullPathForFilename(filePath);
    if (IsOnDevice(fullPath)) return files::IsFile(gmSkipZtp ? fullPath : filePath);
    return FindEntry(fullPath) != nullptr;
}

bool FileUtilsAndroid::isAseetbundleFileExist(const std::string& filePath) {
    if (filePath.empty()) return false;
    const std::string fullPath = fullPathForFilename(filePath);
    if (IsOnDevice(fullPath)) return files::IsFile(fullPathForAssetBundleFilename(filePath));
    return FindEntry(fullPath) != nullptr;
}

bool FileUtilsAndroid::isAbsolutePath(const std::string& path) {
    // Counting "assets/" as absolute keeps Normalised from putting the root in front twice.
    return IsOnDevice(path) || path.starts_with(_defaultResRootPath);
}

std::optional<Bytes> FileUtilsAndroid::doGetFileData(const std::string& fileName) {
    if (fileName.empty()) return std::nullopt;
    if (FileUtils::isFileExist(fileName)) return ReadFromPackages(fileName);

    const std::string fullPath = fullPathForFilename(fileName);
    std::optional<Bytes> bytes = IsOnDevice(fullPath)
                                     ? ReadFromDevice(fullPath, "Error!!! Andorid get file data error: ")
                                     : ReadFromArchive(fullPath);
    if (!bytes) Log::Error("Error!!! Android get file not exist! file path: {}", fileName);
    return bytes;
}

std::optional<Bytes> FileUtilsAndroid::ReadFromArchive(const std::string& fullPath) {
    if (const ZipEntry* entry = FindEntry(fullPath)) return zip->Read(*entry);
    Log::Error("Error!!! Andorid get file data error! file path: {}", fullPath);
    return std::nullopt;
}

const ZipEntry* FileUtilsAndroid::FindEntry(const std::string& fullPath) {
    if (!zip) {
        // The archive has to be open before the timer starts, as its callback reads the entries.
        zip = ZipReader::OpenFile(zipRootPath);
        RemoveUnusedFileInZip();
    }
    const ZipEntry* entry = zip->Find(fullPath);
    // Nothing is erased from the reader: an unused entry counts as removed once it lies within the
    // first prunedEntries_ entries.
    const bool removed = entry && entry < zip->Entries().data() + prunedEntries_ && IsUnused(*entry);
    return removed ? nullptr : entry;
}

void FileUtilsAndroid::RemoveUnusedFileInZip() {
    // The captured Ref keeps this object alive until the callback finds no further unused entry
    // and removes its own timer.
    GameTimer::instance().AddTimer(kPruningInterval, 0, engine::Time::GameTime(), nullptr,
                                   [self = Ref(this)](int timer) {
                                       if (!self->RemoveNextUnusedEntry())
                                           GameTimer::instance().RemoveTimer(timer);
                                   });
}

bool FileUtilsAndroid::RemoveNextUnusedEntry() {
    const std::span<const ZipEntry> rest = zip->Entries().subspan(prunedEntries_);
    const auto next = std::ranges::find_if(rest, IsUnused);
    if (next == rest.end()) return false;
    // Moves just past the entry found: with 4 done and the next match at offset 2, the count
    // becomes 4 + 2 + 1 = 7. Used entries that were skipped lie in that range too, which is why
    // FindEntry tests IsUnused again.
    prunedEntries_ += next - rest.begin() + 1;
    return true;
}

}  // namespace Telvar
