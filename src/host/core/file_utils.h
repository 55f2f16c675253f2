#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/core/ztp_io.h"

namespace Telvar {

/// The virtual file system, through which the program and its scripts find and read their files. The open
/// resource packages answer first; otherwise a relative name is tried in each search path. Main thread only.
class FileUtils : public RefCounted {
public:
    /// The variant for the running platform, made on first use.
    static FileUtils& Instance();

    bool IsReadZtp = false;  ///< Whether the resource packages are used at all.
    bool gmSkipZtp = false;  ///< The no-package marker is there.

    /// Sets the root path, and appends it to the search paths.
    virtual bool init();
    /// The root below which relative search paths lie.
    const std::string& GetDefaultResRootPath() const { return _defaultResRootPath; }

    /// The persistent data path, with a final "/".
    std::string getWritablePath() const;

    // Reading. A file that cannot be read is logged. A file that the packages hold is read from them alone.

    /// The whole file; none, logged, when it cannot be read.
    virtual std::optional<Bytes> getFileData(const std::string& fileName);

    /// Empty when the file cannot be read.
    std::string getStringFromFile(const std::string& filename);

    /// A file of a package reaches `readcb` in a later frame, with no bytes when it is damaged; any other at
    /// once. False, without a call, when the file cannot be read. `buildcb` is not used.
    virtual bool getFileDataAsyn(const std::string& fileName, const FileReadCallback& readcb,
                                 const Variant& arg, const Action<OptionalText>& buildcb = {});

    /// Always none: no platform reads from a named archive.
    virtual std::optional<Bytes> getFileDataFromZip(const std::string& zipFilePath,
                                                    const std::string& fileName);

    // Finding.

    /// The name itself when a package holds it, when it is absolute and when nothing holds it.
    virtual std::string fullPathForFilename(const std::string& fileName);

    /// The form that the engine's loader of asset archives takes.
    virtual std::string fullPathForAssetBundleFilename(const std::string& fileName);

    /// `fileName` in the folder of `relativeFile`.
    virtual std::string fullPathFromRelativeFile(const std::string& fileName,
                                                 const std::string& relativeFile);

    /// Whether a resource package holds the file.
    virtual bool isFileExist(const std::string& filePath);
    /// Whether a resource package holds the file, packages being on or not.
    virtual bool isAseetbundleFileExist(const std::string& filePath);
    /// Whether the path begins with "/".
    virtual bool isAbsolutePath(const std::string& path);

    /// The two joined; empty when there is no such file.
    virtual std::string getFullPathForDirectoryAndFilename(const std::string& directory,
                                                           const std::string& filename);
    /// `filename` below a search path, or empty when there is no such file.
    virtual std::string getPathForFilename(const std::string& filename, const std::string& searchPath);

    // Search paths. A relative one is below the root. Of these, only setSearchPaths empties the cache of
    // full paths; it also appends the root if that is missing.

    /// Replaces the search paths.
    virtual void setSearchPaths(const std::vector<std::string>& searchPaths);
    /// Appends a search path, unless the list holds it already.
    virtual void addSearchPath(const std::string& path);
    /// Removes a search path.
    virtual void removeSearchPath(const std::string& path);

    /// The list itself, not a copy.
    virtual Ref<List<std::string>> getSearchPaths() { return _searchPathArray; }
    /// Empties the search paths.
    void removeAllPaths() { _searchPathArray->Clear(); }
    /// Forgets the full paths found so far.
    void removeFullPathCache() { _fullPathCache.clear(); }

    // A count, for scripts, of the bytes that getFileData takes from packages. Android keeps none.

    /// Whether the count is on.
    static inline bool IsCounterSize = false;
    static inline int LoadBytesAsyncSize = 0;  ///< Only scripts add to this one.
    /// Starts the count again from 0.
    void StartCounterSize();
    /// Stops the count, keeping what it has.
    void StopCounterSize() { IsCounterSize = false; }
    /// The bytes counted so far.
    int GetCounterSize() const { return LoadBytesSize; }
    /// The bytes that scripts added to the count.
    int GetCounterAsyncSize() const { return LoadBytesAsyncSize; }

    /// Whether reads go to the resource packages first.
    bool UsesPackages() const;

protected:
    /// Whether the packages hold the path, or the device does; a relative path is below the root.
    bool IsInPackagesOrOnDevice(const std::string& filePath);

    /// For a file that the packages hold: only they answer for it, damaged or not. A failure is logged.
    static std::optional<Bytes> ReadFromPackages(const std::string& fileName);

    /// Logs a failure after `complaint`.
    static std::optional<Bytes> ReadFromDevice(const std::string& fullPath, std::string_view complaint);

    std::string _defaultResRootPath;

private:
    std::string Normalised(const std::string& path);

    static inline int LoadBytesSize = 0;
    std::unordered_map<std::string, std::string> _fullPathCache;
    Ref<List<std::string>> _searchPathArray = MakeRef<List<std::string>>();
    bool searching_ = false;
};

}  // namespace Telvar
