#pragma once

#include "base/zip.h"
#include "host/core/file_utils.h"

namespace Telvar {

/// The shipped files are the entries below "assets/" in the application archive, whose names ignore case. A
/// path that begins with that root is absolute. Damage to the archive is an error that reaches the caller.
class FileUtilsAndroid : public FileUtils {
public:
    bool init() override;
    std::optional<Bytes> getFileData(const std::string& fileName) override;

    /// For a file outside the packages, this calls `readcb` at once, with or without bytes, and answers
    /// false.
    bool getFileDataAsyn(const std::string& fileName, const FileReadCallback& readcb, const Variant& arg,
                         const Action<OptionalText>& buildcb = {}) override;

    /// "ARCHIVE!assets/NAME", unless the file is under the persistent data path.
    std::string fullPathForAssetBundleFilename(const std::string& fileName) override;

    bool isFileExist(const std::string& filePath) override;
    bool isAseetbundleFileExist(const std::string& filePath) override;
    bool isAbsolutePath(const std::string& path) override;

private:
    std::optional<Bytes> doGetFileData(const std::string& fileName);
    std::optional<Bytes> ReadFromArchive(const std::string& fullPath);
    const ZipEntry* FindEntry(const std::string& fullPath);

    /// Starts a timer that takes the entries that are not the game's out of sight, one at a time.
    void RemoveUnusedFileInZip();
    bool RemoveNextUnusedEntry();

    std::optional<ZipReader> zip;
    std::string zipRootPath;
    std::size_t prunedEntries_ = 0;  ///< Of this many first entries, the unused ones are gone.
};

/// The Windows player and editor: absolute paths begin with a drive letter.
class FileUtilsWin32 : public FileUtils {
public:
    bool init() override;
    std::string fullPathForFilename(const std::string& fileName) override;
    void addSearchPath(const std::string& path) override;
    void removeSearchPath(const std::string& path) override;
    bool isFileExist(const std::string& filePath) override;
    bool isAseetbundleFileExist(const std::string& filePath) override;
    bool isAbsolutePath(const std::string& path) override;

private:
    /// The text's bytes, read as GBK.
    static std::string utf8Togbk(const std::string& src);
};

/// The Apple desktop player and editor.
class FileUtilsMac : public FileUtils {
public:
    bool init() override;
    bool isFileExist(const std::string& filePath) override;

    /// Below the root or the write directory.
    bool isAseetbundleFileExist(const std::string& filePath) override;
};

class FileUtilsIOS : public FileUtilsMac {};

}  // namespace Telvar
