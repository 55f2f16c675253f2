#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/zip.h"

namespace Telvar::native {

/// A file of a package. It keeps the package open, and may be handed to a worker.
struct PackageFile {
    ZipReader package;
    const ZipEntry* entry;

    Bytes Read() const { return package.Read(*entry); }
};

/// The open resource packages: ZIP archives, of which the last that holds a name answers. Main thread only,
/// but for Under.
class Packages {
public:
    static Packages& Instance();

    /// In place of the present list. A missing package is skipped, and a damaged one logged and skipped.
    void Open(std::vector<std::string> paths);

    /// Opens again those whose file is no longer the one that was opened.
    void Refresh();

    /// The answer lasts until the next call of any of these.
    const std::optional<PackageFile>& Find(std::string_view name);

    /// The packages that the one at `path` stands over, the newest first, opened afresh for the caller; none
    /// when the list does not hold `path`. Any thread.
    std::vector<ZipReader> Under(const std::string& path) const;

private:
    /// Device, inode, size and time of change; all 0 for a missing file.
    using FileIdentity = std::array<std::int64_t, 5>;

    struct Listed {
        std::string path;
        std::optional<FileIdentity> identity;
        std::optional<ZipReader> reader;
    };

    static FileIdentity Identify(const std::string& path);
    static void Refresh(Listed& package);
    std::optional<PackageFile> Search(std::string_view name) const;

    std::vector<Listed> listed_;

    mutable std::mutex pathsLock_;
    std::vector<std::string> paths_;  ///< Of listed_, for Under.

    // One read asks for its name three times: whether it exists, for its length and for its bytes.
    std::string lastName_;
    std::optional<PackageFile> lastFound_;
};

}  // namespace Telvar::native
