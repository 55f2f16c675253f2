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

    std::optional<PackageFile> Find(std::string_view name) const;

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

    std::vector<Listed> listed_;
};

}  // namespace Telvar::native
