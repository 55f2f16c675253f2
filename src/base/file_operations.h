#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"

// Whole files and folders, on top of base/files.h. Failures are IoErrors that name the path.

namespace Telvar::files {

/// Creates a missing file.
void Append(std::string_view path, ByteView content);

/// In bytes.
std::int64_t SizeOf(std::string_view path);

/// False when there was no such file.
bool RemoveFile(std::string_view path);

/// One that holds anything is an error, unless `withContent`. It never follows a link.
void RemoveFolder(std::string_view path, bool withContent);

/// Both copy or move `from` to `to` and replace nothing there. Move takes a file or a folder.
void CopyFile(std::string_view from, std::string_view to);
void Move(std::string_view from, std::string_view to);

/// Adds all that `from` holds to `to`, which is made when missing and must lie outside `from`. It replaces
/// no file, and copies links as links.
void CopyFolder(std::string_view from, std::string_view to);

/// These give the names of the files, or of the folders, that lie directly in the folder, sorted.
std::vector<std::string> ListFiles(std::string_view folder);
std::vector<std::string> ListFolders(std::string_view folder);

}  // namespace Telvar::files
