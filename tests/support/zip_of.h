#pragma once

#include <map>
#include <string>

#include "base/zip.h"

namespace Telvar::test {

/// Contents by name.
using FileSet = std::map<std::string, std::string>;

/// The bytes of a ZIP archive. Stored entries can be found in them, and damaged.
inline std::string ZipOf(const FileSet& files, ZipMethod method = ZipMethod::Stored) {
    ZipWriter writer;
    for (const auto& [name, content] : files) writer.Add(name, ToBytes(content), method);
    return std::string(AsText(writer.Finish()));
}

inline FileSet FilesOf(const ZipReader& zip) {
    FileSet files;
    for (const ZipEntry& entry : zip.Entries()) files[entry.name] = AsText(zip.Read(entry));
    return files;
}

}  // namespace Telvar::test
