#include "base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>

#include "base/error.h"
#include "base/ref.h"
#include "base/scope.h"
#include "base/text.h"

namespace Telvar::files {
namespace {

namespace fs = std::filesystem;

struct Drives : std::map<std::string, std::string> {};

[[noreturn]] void Fail(std::string_view action, std::string_view path, int code = errno) {
    throw IoError("cannot {} \"{}\": {}", action, path, std::generic_category().message(code));
}

fs::file_type TypeAt(std::string_view path) {
    if (path.find('\0') != path.npos) return fs::file_type::not_found;
    std::error_code ignored;
    return fs::status(ToNative(path), ignored).type();
}

template <class Buffer>
Buffer ReadWhole(std::string_view path) {
    const int descriptor = open(ToNative(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) Fail("open", path);
    const ScopeExit closer([descriptor] { close(descriptor); });

    struct stat status {};
    if (fstat(descriptor, &status) != 0) Fail("read", path);
    if (!S_ISREG(status.st_mode)) Fail("read", path, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);

    // The size is only a hint: the file may grow, and those under /proc claim to be empty.
    Buffer buffer(status.st_size + 1, 0);
    std::size_t filled = 0;
    while (const ssize_t count = read(descriptor, buffer.data() + filled, buffer.size() - filled)) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        filled += std::max<ssize_t>(count, 0);
        if (filled == buffer.size()) buffer.resize(filled * 2);
    }
    buffer.resize(filled);
    return buffer;
}

/// Makes a rename durable. Some file systems cannot, and the file is in place either way.
void SyncFolderOf(const std::string& path) {
    const std::string folder = FolderOf(path);
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

void MapDrive(char letter, std::string folder) {
    Immortal<Drives>()[ToUpper(std::string{letter, ':'})] = std::move(folder);
}

std::string ToNative(std::string_view path) {
    if (path.find('\0') != path.npos) throw IoError("a path cannot hold a zero byte");
    const Drives& drives = Immortal<Drives>();
    if (drives.empty()) return std::string(path);

    std::string native = Telvar::Replace(path, "\\", "/");
    const auto drive = drives.find(ToUpper(path.substr(0, 2)));
    if (drive != drives.end()) native.replace(0, 2, drive->second + (native[2] == '/' ? "" : "/"));
    return native;
}

bool IsFile(std::string_view path) {
    return TypeAt(path) == fs::file_type::regular;
}

bool IsFolder(std::string_view path) {
    return TypeAt(path) == fs::file_type::directory;
}

std::string FolderOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(path.substr(0, slash == path.npos ? 0 : slash));
}

Bytes ReadBytes(std::string_view path) {
    return ReadWhole<Bytes>(path);
}

std::string ReadText(std::string_view path) {
    return ReadWhole<std::string>(path);
}

void CreateFolders(std::string_view path) {
    std::error_code error;
    fs::create_directories(ToNative(path), error);
    if (error) Fail("create the folder", path, error.value());
}

std::vector<std::string> ListRecursively(std::string_view folder) {
    const fs::path root = ToNative(folder);
    std::vector<std::string> paths;
    std::error_code error, ignored;
    for (fs::recursive_directory_iterator entry(root, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file(ignored)) paths.push_back(entry->path().lexically_relative(root));
    }
    if (error) Fail("list", folder, error.value());
    std::ranges::sort(paths);
    return paths;
}

std::int64_t FreeSpaceIn(std::string_view folder) {
    struct statvfs disk {};
    if (statvfs(ToNative(folder).c_str(), &disk) != 0) Fail("measure the free space under", folder);
    return static_cast<std::int64_t>(disk.f_bavail) * static_cast<std::int64_t>(disk.f_frsize);
}

std::string TemporaryNameOf(std::string_view path) {
    static std::atomic<unsigned> serial = 0;
    return fmt::format("{}.{}-{}.tmp", path, getpid(), serial++);
}

Replacement::Replacement(std::string_view path)
    : target_(ToNative(path)), temporary_(TemporaryNameOf(target_)) {
    descriptor_ = open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor_ < 0) Fail("write", target_);
}

Replacement::~Replacement() {
    if (descriptor_ >= 0) close(descriptor_);
    if (!temporary_.empty()) unlink(temporary_.c_str());
}

void Replacement::Write(ByteView bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) Fail("write", target_);
        bytes = bytes.subspan(std::max<ssize_t>(count, 0));
    }
}

void Replacement::Commit(const std::function<void()>& thenAtOnce) {
    if (fsync(descriptor_) != 0 || close(std::exchange(descriptor_, -1)) != 0) Fail("write", target_);
    if (rename(temporary_.c_str(), target_.c_str()) != 0) Fail("replace", target_);
    temporary_.clear();
    if (thenAtOnce) thenAtOnce();
    SyncFolderOf(target_);
}

void Replace(std::string_view path, ByteView content) {
    Replacement file(path);
    file.Write(content);
    file.Commit();
}

void Replace(std::string_view path, std::string_view content) {
    Replace(path, AsBytes(content));
}

}  // namespace Telvar::files
