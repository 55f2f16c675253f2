/*
 * Resolves file names and reads files, asking the open packages first and the device second.
 * Instance picks the platform's variant once, and its init sets up the search paths. A read turns
 * a relative name into a full path through fullPathForFilename, which tries each search path with
 * the virtual isFileExist and remembers the hits. Calls written as FileUtils::isFileExist bypass
 * the overrides on purpose, since they ask about the packages alone.
 */
#include "host/core/file_utils.h"

#include <algorithm>

#include "base/error.h"
#include "base/files.h"
#include "base/log.h"
#include "base/scope.h"
#include "engine/scene/application.h"
#include "host/core/file_utils_variants.h"
#include "host/core/game_world.h"
#include "host/utils/common.h"

namespace Telvar {
namespace {

using engine::Application;
using engine::Platform;

constexpr std::string_view kCannotRead = "Error!!! FileUtils get file data error: ";

// The switch has no default, so a platform without a case falls through to the throw instead of
// getting a wrong variant.
Ref<FileUtils> VariantFor(Platform platform) {
    switch (platform) {
        case Platform::Mac:
        case Platform::MacEditor: return MakeRef<FileUtilsMac>();
        case Platform::Windows:
        case Platform::WindowsEditor: return MakeRef<FileUtilsWin32>();
        case Platform::Ios: return MakeRef<FileUtilsIOS>();
        case Platform::Android: return MakeRef<FileUtilsAndroid>();
    }
    throw StateError("this platform has no file system");
}

/// The length of the part up to and including the last "/".
std::size_t FolderLength(std::string_view path) {
    // Without a "/", rfind gives npos, and adding 1 wraps it to 0, an empty folder part. For
    // "ui/a.png" the result is 3.
    return path.rfind('/') + 1;
}

void AddOnce(std::vector<std::string>& paths, std::string path) {
    if (std::ranges::find(paths, path) == paths.end()) paths.push_back(std::move(path));
}

}  // namespace

FileUtils& FileUtils::Instance() {
    static Ref<FileUtils>& _instance = Immortal<Ref<FileUtils>>();
    if (!_instance) {
        // The instance is stored before init runs, so a call to Instance from within init gets
        // this same object. The init step is separate because a constructor could not reach the
        // variant's override.
        _instance = VariantFor(Application::RunningPlatform());
        _instance->init();
    }
    return *_instance;
}

bool FileUtils::init() {
    // A variant has to set _defaultResRootPath before it calls this, or the wrong root enters the
    // list.
    _searchPathArray->items.push_back(_defaultResRootPath);
    return true;
}

std::string FileUtils::getWritablePath() const {
    return Application::PersistentPath() + "/";
}

std::optional<Bytes> FileUtils::getFileData(const std::string& fileName) {
    if (!FileUtils::isFileExist(fileName)) return ReadFromDevice(fullPathForFilename(fileName), kCannotRead);
    std::optional<Bytes> bytes = ReadFromPackages(fileName);
    // Only successful package reads are counted; the device branch above returns before this
    // point.
    if (bytes && IsCounterSize) LoadBytesSize = Truncate(static_cast<double>(LoadBytesSize + bytes->size()));
    return bytes;
}

std::string FileUtils::getStringFromFile(const std::string& filename) {
    const std::optional<Bytes> bytes = getFileData(filename);
    // A file that cannot be read and an empty file both give "", so callers that must tell them
    // apart need getFileData.
    return bytes ? Common::ByteToString(*bytes) : "";
}

bool FileUtils::getFileDataAsyn(const std::string& fileName, const FileReadCallback& readcb,
                                const Variant& arg, const Action<OptionalText>& /*buildcb*/) {
    if (IsReadZtp && ZtpIO::IOReadAsynData(fileName, readcb, arg)) return true;
    // The packages' file resolves to its bare name, which the device may hold too: that is not the file.
    if (IsReadZtp && ZtpIO::IsIOExistFile(fileName)) return false;
    std::optional<Bytes> bytes = ReadFromDevice(fullPathForFilename(fileName), kCannotRead);
    if (!bytes) return false;
    readcb(MakeRef<Array<std::uint8_t>>(*std::move(bytes)), fileName, arg);
    return true;
}

std::optional<Bytes> FileUtils::getFileDataFromZip(const std::string&, const std::string&) {
    return std::nullopt;
}

// The order matters: packages come before the cache, so a file that a package holds wins over a
// device path remembered earlier. A cached path is returned without testing that the file is still
// there.
std::string FileUtils::fullPathForFilename(const std::string& fileName) {
    if (FileUtils::isFileExist(fileName)) {
        Log::Info("fileName in Ztp is :{}", fileName);
        return fileName;
    }
    // Testing a candidate may resolve it again, and a script can put a relative path into the list itself.
    if (searching_ || isAbsolutePath(fileName)) return fileName;
    if (const auto cached = _fullPathCache.find(fileName); cached != _fullPathCache.end())
        return cached->second;

    // Marks the search as running, so that a nested call from isFileExist returns its name at once
    // instead of searching without end.
    const ScopedValue searching(searching_, true);
    // Walks a copy, because getSearchPaths hands out the list itself and a change during the tests
    // would invalidate the loop.
    for (const std::string& searchPath : std::vector(_searchPathArray->items)) {
        std::string candidate = getPathForFilename(fileName, searchPath);
        // Only hits are cached; a name that is not found is searched for again on each call.
        if (!candidate.empty()) return _fullPathCache[fileName] = std::move(candidate);
    }
    return fileName;
}

std::string FileUtils::fullPathForAssetBundleFilename(const std::string& fileName) {
    return fullPathForFilename(fileName);
}

std::string FileUtils::fullPathFromRelativeFile(const std::string& fileName,
                                                const std::string& relativeFile) {
    return relativeFile.substr(0, FolderLength(relativeFile)) + fileName;
}

bool FileUtils::isFileExist(const std::string& filePath) {
    return UsesPackages() && ZtpIO::IsIOExistFile(filePath);
}

bool FileUtils::isAseetbundleFileExist(const std::string& filePath) {
    // Unlike UsesPackages, this does not wait for GameWorld::ZtpIsBeInit.
    return IsReadZtp && ZtpIO::IsIOExistFile(filePath);
}

bool FileUtils::isAbsolutePath(const std::string& path) {
    return path.starts_with('/');
}

std::string FileUtils::getFullPathForDirectoryAndFilename(const std::string& directory,
                                                          const std::string& filename) {
    const std::string joined = directory + filename;
    // The virtual call lets each platform decide what counts as existing.
    return isFileExist(joined) ? joined : "";
}

std::string FileUtils::getPathForFilename(const std::string& filename, const std::string& searchPath) {
    // For "ui/a.png" and the search path "/res/", split is 3, so the folder becomes "/res/ui/" and
    // the file "a.png".
    const std::size_t split = FolderLength(filename);
    return getFullPathForDirectoryAndFilename(searchPath + filename.substr(0, split), filename.substr(split));
}

void FileUtils::setSearchPaths(const std::vector<std::string>& searchPaths) {
    std::vector<std::string> paths;
    for (const std::string& path : searchPaths) paths.push_back(Normalised(path));
    // The root goes last if it is missing, so the given paths are tried before it.
    AddOnce(paths, _defaultResRootPath);
    // Replaces the contents and not the list object, so holders of the Ref from getSearchPaths see
    // the new paths.
    _searchPathArray->items = std::move(paths);
    removeFullPathCache();
}

void FileUtils::addSearchPath(const std::string& path) {
    AddOnce(_searchPathArray->items, Normalised(path));
}

void FileUtils::removeSearchPath(const std::string& path) {
    std::vector<std::string>& paths = _searchPathArray->items;
    // The path is normalised as on adding, so "ui" removes the entry that was added as "ui/".
    if (const auto found = std::ranges::find(paths, Normalised(path)); found != paths.end())
        paths.erase(found);
}

void FileUtils::StartCounterSize() {
    LoadBytesSize = LoadBytesAsyncSize = 0;
    IsCounterSize = true;
}

bool FileUtils::UsesPackages() const {
    return GameWorld::ZtpIsBeInit && IsReadZtp;
}

bool FileUtils::IsInPackagesOrOnDevice(const std::string& filePath) {
    return FileUtils::isFileExist(filePath) ||
           files::IsFile(isAbsolutePath(filePath) ? filePath : _defaultResRootPath + filePath);
}

std::optional<Bytes> FileUtils::ReadFromPackages(const std::string& fileName) {
    std::optional<Bytes> bytes = ZtpIO::IOReadData(fileName);
    if (!bytes)
        Log::Error("{}the package's \"{}\" cannot be read, and no other file stands in", kCannotRead,
                   fileName);
    return bytes;
}

// Turns an IoError into an empty result; other exceptions pass through to the caller.
std::optional<Bytes> FileUtils::ReadFromDevice(const std::string& fullPath, std::string_view complaint) {
    try {
        return files::ReadBytes(fullPath);
    } catch (const IoError& error) {
        Log::Error("{}{}", complaint, error.what());
        return std::nullopt;
    }
}

std::string FileUtils::Normalised(const std::string& path) {
    std::string folder = isAbsolutePath(path) ? path : _defaultResRootPath + path;
    // With the root "/res/", "ui" becomes "/res/ui/". An empty result stays empty, since a lone
    // "/" would point at the top of the file system.
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
    return folder;
}

}  // namespace Telvar
