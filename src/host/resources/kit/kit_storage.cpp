#include "host/resources/kit/kit_storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <system_error>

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
    descriptor_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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
    if (fsync(descriptor_) != 0) throw DiskError("cannot write \"{}\": {}", path_, LastFailure());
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
    // A link fails, where a rename would not, when another player has stored the archive meanwhile.
    if (linkat(AT_FDCWD, OwnPath().c_str(), AT_FDCWD, files::ToNative(path).c_str(), AT_SYMLINK_FOLLOW) !=
        0) {
        if (errno == EEXIST) throw DiskError("\"{}\" exists already", path);
        throw DiskError("cannot move a download to \"{}\": {}", path, LastFailure());
    }
}

}  // namespace Telvar::kit
