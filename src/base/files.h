#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"

// The file layer. Paths are UTF-8, and failures are IoErrors that name the path.

namespace Telvar::files {

/// From now on a path that begins with "X:" means one below `folder`, and a backslash is a separator.
/// This is how the Windows platforms run here. Call it before any worker starts.
void MapDrive(char letter, std::string folder);

/// The path as the operating system knows it. Whatever opens a file by itself goes through this.
std::string ToNative(std::string_view path);

/// Whether a file is at the path.
bool IsFile(std::string_view path);
/// Whether a folder is at the path.
bool IsFolder(std::string_view path);

/// The part before the last "/"; empty when there is none.
std::string FolderOf(std::string_view path);

/// The whole file.
Bytes ReadBytes(std::string_view path);
std::string ReadText(std::string_view path);  ///< The bytes as they are.

/// With any missing parents.
void CreateFolders(std::string_view path);

/// Every file below the folder, relative to it and sorted.
std::vector<std::string> ListRecursively(std::string_view folder);

/// The bytes that the disk under the folder can still take.
std::int64_t FreeSpaceIn(std::string_view folder);

/// A name beside the path that no other writer takes, in this process or another: "PATH.PID-N.tmp". A
/// player's start-up tells by it whose file it is.
std::string TemporaryNameOf(std::string_view path);

/// A file that takes the place of another, wholly or not at all: it is written beside its target,
/// and only Commit syncs and renames it.
class Replacement {
public:
    explicit Replacement(std::string_view path);
    ~Replacement();
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    void Write(ByteView bytes);
    /// `thenAtOnce` runs as soon as the file is in place, before the rename is made durable, which can take
    /// a while.
    void Commit(const std::function<void()>& thenAtOnce = {});

private:
    std::string target_;
    std::string temporary_;
    int descriptor_ = -1;
};

/// Writes a whole file through a Replacement. Its folder must exist.
void Replace(std::string_view path, ByteView content);
void Replace(std::string_view path, std::string_view content);

}  // namespace Telvar::files
