#include <filesystem>

#include "base/error.h"
#include "base/file_operations.h"
#include "base/files.h"
#include "base/log.h"
#include "host/utils/utils.h"

namespace Telvar {
namespace {

namespace fs = std::filesystem;

template <class Work>
void LogFailureOf(Work work) {
    try {
        work();
    } catch (const IoError& error) {
        Log::Info(error.what());
    }
}

}  // namespace

void Utils::CreatePathDirs(std::string_view folder) {
    LogFailureOf([&] { files::CreateFolders(folder); });
}

void Utils::WriterFile(std::string_view path, std::string_view text) {
    LogFailureOf([&] { WriteFileByUTF8(path, text); });
}

void Utils::WriteFileByUTF8(std::string_view path, std::string_view text) {
    if (!Contains(path, "/")) throw IoError("cannot write \"{}\": it names no folder", path);
    files::CreateFolders(files::FolderOf(path) + "/");
    files::Replace(path, text);
}

void Utils::WriteFileData(std::string_view path, const OptionalText& mode, std::string_view text) {
    try {
        mode == "a" || mode == "a+" ? files::Append(path, AsBytes(text)) : files::Replace(path, text);
    } catch (const IoError&) {
        Log::Info("write file error:{}", path);
    }
}

bool Utils::RemoveFile(std::string_view path) {
    bool removed = false;
    LogFailureOf([&] { removed = files::RemoveFile(path); });
    return removed;
}

void Utils::CopyDirectory(std::string_view source, std::string_view target) {
    files::CopyFolder(source, target);
}

void Utils::DeleteFolder(const std::string& dir) {
    fs::path folder = files::ToNative(dir);
    if (!folder.has_filename()) folder = folder.parent_path();
    try {
        if (fs::is_symlink(folder)) throw IoError("cannot empty \"{}\": it is a link", dir);
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) fs::remove_all(entry);
    } catch (const fs::filesystem_error& error) {
        throw IoError("cannot empty \"{}\": {}", dir, error.code().message());
    }
}

}  // namespace Telvar
