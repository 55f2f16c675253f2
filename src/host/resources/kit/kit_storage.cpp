#include "host/resources/kit/kit_storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <vector>

#include "base/files.h"
#include "base/log.h"
#include "base/zip.h"

namespace Telvar::kit {
namespace {

constexpr int kMakeDirPasses = 5;

std::string LastFailure() {
    return std::generic_category().message(errno);
}

}  // namespace

bool MakeDir(const std::string& directory) {
    // Several passes, since another download may be at work on the same parents.
    for (int pass = 0; pass < kMakeDirPasses && !files::IsFolder(directory); ++pass) {
        if (files::IsFile(directory) && unlink(files::ToNative(directory).c_str()) != 0) {
            Log::Error("nimbra exception when MakeDir Delete:{}", LastFailure());
        }
        try {
            files::CreateFolders(directory);
        } catch (const IoError& error) {
            Log::Error("nimbra exception when MakeDir CreateDirectory:{}", error.what());
        }
    }
    return files::IsFolder(directory);
}

TemporaryFile::TemporaryFile(const std::string& base) : path_(files::TemporaryNameOf(files::ToNative(base))) {
    unlink(path_.c_str());  // Left by a process of the same id that was killed.
    descriptor_ = open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor_ < 0) throw DiskError("cannot create \"{}\": {}", path_, LastFailure());
}

TemporaryFile::~TemporaryFile() {
    close(descriptor_);
    if (!path_.empty()) unlink(path_.c_str());
}

void TemporaryFile::Fill(http::Response& response) {
    std::int64_t length = 0;
    const http::BodyLimit limit{.most = kLargestZipEntry, .folder = files::FolderOf(path_)};
    try {
        response.ReadBody(
            [&](ByteView block) {
                Write(block);
                length += std::ssize(block);
            },
            limit);
    } catch (const http::CutBodyError&) {
        // The lengths tell it better.
    } catch (const http::NoRoomError& error) {
        throw DiskError(error.what());
    }
    const std::int64_t announced = response.Length().value_or(-1);
    if (length != announced) throw IoError("fi.Length({}) != inStream.Length({})", length, announced);
    if (length == 0) throw IoError("inStream==null");
    Sync();
}

void TemporaryFile::Write(ByteView bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) throw DiskError("cannot write \"{}\": {}", path_, LastFailure());
        bytes = bytes.subspan(std::max<ssize_t>(count, 0));
    }
}

std::string TemporaryFile::OwnPath() const {
    return fmt::format("/proc/self/fd/{}", descriptor_);
}

void TemporaryFile::MoveTo(const std::string& path) {
    const std::string target = files::ToNative(path);
    // A link fails, where a rename would not, when another player has stored the archive meanwhile.
    if (linkat(AT_FDCWD, OwnPath().c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0) return;
    if (errno == EEXIST) throw DiskError("\"{}\" exists already", path);
    if (errno == EXDEV) return CopyTo(path);
    if (errno != EPERM && errno != EOPNOTSUPP)
        throw DiskError("cannot move a download to \"{}\": {}", path, LastFailure());
    // A disk that takes no links: the rename may still replace what another player stored a moment ago.
    if (files::IsFile(path)) throw DiskError("\"{}\" exists already", path);
    if (rename(path_.c_str(), target.c_str()) != 0)
        throw DiskError("cannot move a download to \"{}\": {}", path, LastFailure());
    path_.clear();
}

/// The folder of downloads on their way is on another disk: the bytes are copied beside their place first,
/// through this file's own descriptor.
void TemporaryFile::CopyTo(const std::string& path) {
    TemporaryFile beside(path + ".dl");
    std::vector<std::uint8_t> block(512 * 1024);
    for (off_t at = 0;;) {
        const ssize_t count = pread(descriptor_, block.data(), block.size(), at);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) throw DiskError("cannot read \"{}\": {}", path_, LastFailure());
        if (count == 0) break;
        beside.Write(ByteView(block.data(), static_cast<std::size_t>(count)));
        at += count;
    }
    beside.Sync();
    beside.MoveTo(path);
}

void TemporaryFile::Sync() const {
    if (fsync(descriptor_) != 0) throw DiskError("cannot write \"{}\": {}", path_, LastFailure());
}

}  // namespace Telvar::kit
