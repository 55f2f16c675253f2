#include "base/file_operations.h"

#include <algorithm>
#include <filesystem>

#include "base/error.h"
#include "base/files.h"
#include "base/open_file.h"

namespace Telvar::files {
namespace {

namespace fs = std::filesystem;

/// Runs `work` on the native path, and words a failure as the rest of the file layer does.
template <class Work>
auto Attempt(std::string_view action, std::string_view path, Work work) {
    try {
        return work(fs::path(ToNative(path)));
    } catch (const fs::filesystem_error& error) {
        throw IoError("cannot {} \"{}\": {}", action, path, error.code().message());
    }
}

[[noreturn]] void Refuse(std::errc reason) {
    throw fs::filesystem_error("", std::make_error_code(reason));
}

bool IsWithin(const fs::path& path, const fs::path& folder) {
    return std::ranges::mismatch(folder, path).in1 == folder.end();
}

std::vector<std::string> List(std::string_view folder, fs::file_type wanted) {
    return Attempt("list", folder, [wanted](const fs::path& native) {
        std::vector<std::string> names;
        std::error_code ignored;
        for (const fs::directory_entry& entry : fs::directory_iterator(native)) {
            if (entry.status(ignored).type() == wanted) names.push_back(entry.path().filename());
        }
        std::ranges::sort(names);
        return names;
    });
}

}  // namespace

void Append(std::string_view path, ByteView content) {
    OpenFile file(path, OpenFile::Mode::UpdateOrCreate);
    file.Seek(file.Length());
    file.Write(content);
}

std::int64_t SizeOf(std::string_view path) {
    return Attempt("measure", path, [](const fs::path& file) { return fs::file_size(file); });
}

bool RemoveFile(std::string_view path) {
    return IsFile(path) && Attempt("delete", path, [](const fs::path& file) { return fs::remove(file); });
}

void RemoveFolder(std::string_view path, bool withContent) {
    Attempt("delete", path, [withContent](fs::path folder) {
        if (!folder.has_filename()) folder = folder.parent_path();
        if (!fs::is_directory(folder)) Refuse(std::errc::not_a_directory);
        withContent ? fs::remove_all(folder) : fs::remove(folder);
    });
}

void CopyFile(std::string_view from, std::string_view to) {
    Attempt("copy", from, [to](const fs::path& file) { fs::copy_file(file, ToNative(to)); });
}

void Move(std::string_view from, std::string_view to) {
    Attempt("move", from, [to](const fs::path& source) {
        const fs::path target = ToNative(to);
        if (fs::exists(fs::symlink_status(target))) Refuse(std::errc::file_exists);
        fs::rename(source, target);
    });
}

void CopyFolder(std::string_view from, std::string_view to) {
    Attempt("copy", from, [from, to](const fs::path& folder) {
        const fs::path source = fs::canonical(folder);
        const fs::path target = fs::weakly_canonical(fs::absolute(ToNative(to)));
        if (!fs::is_directory(source)) Refuse(std::errc::not_a_directory);
        if (IsWithin(target, source)) throw IoError("cannot copy \"{}\" into itself", from);
        fs::create_directories(target);
        fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    });
}

std::vector<std::string> ListFiles(std::string_view folder) {
    return List(folder, fs::file_type::regular);
}

std::vector<std::string> ListFolders(std::string_view folder) {
    return List(folder, fs::file_type::directory);
}

}  // namespace Telvar::files
