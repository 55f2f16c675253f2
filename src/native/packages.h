#pragma once

#include <array>
#include <cstdint>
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

/// The open resource packages: ZIP archives, of which the last that holds a name answers. Main thread only.
class Packages {
public:
    static Packages& Instance();

    /// In place of the present list. A missing package is skipped, and a damaged one logged and skipped.
    void Open(std::vector<std::string> paths);

    /// Opens again those whose file is no longer the one that was opened.
    void Refresh();

    /// The answer lasts until the next call of any of these.
    const std::optional<PackageFile>& Find(std::string_view name);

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

    // One read asks for its name three times: whether it exists, for its length and for its bytes.
    std::string lastName_;
    std::optional<PackageFile> lastFound_;
};

}  // namespace Telvar::native
