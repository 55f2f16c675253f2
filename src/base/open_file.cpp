/*
 * Wraps a POSIX descriptor for unbuffered access to a regular file. The constructor opens it and
 * refuses anything else, the destructor closes it, and the system calls made in between go through
 * Checked, which turns a negative result into an IoError.
 */
#include "base/open_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

#include "base/error.h"
#include "base/files.h"

namespace Telvar::files {
namespace {

int FlagsOf(OpenFile::Mode mode) {
    switch (mode) {
        case OpenFile::Mode::Read: break;
        case OpenFile::Mode::Update: return O_RDWR;
        case OpenFile::Mode::UpdateOrCreate: return O_RDWR | O_CREAT;
        case OpenFile::Mode::WriteAnew: return O_WRONLY | O_CREAT | O_TRUNC;
        case OpenFile::Mode::UpdateAnew: return O_RDWR | O_CREAT | O_TRUNC;
    }
    return O_RDONLY;
}

}  // namespace

template <class Result>
Result OpenFile::Checked(Result result, std::string_view action) const {
    if (result < 0)
        throw IoError("cannot {} \"{}\": {}", action, path_, std::generic_category().message(errno));
    return result;
}

OpenFile::OpenFile(std::string_view path, Mode mode) : path_(path) {
    // Without O_NONBLOCK, a pipe would keep us waiting here before it could be refused.
    descriptor_ = Checked(open(ToNative(path).c_str(), FlagsOf(mode) | O_CLOEXEC | O_NONBLOCK, 0666), "open");
    struct stat status {};
    // open also succeeds on a directory or a pipe, so the kind is checked afterwards. The
    // descriptor is closed by hand below because the destructor does not run when a constructor
    // throws.
    if (fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode)) return;
    close(descriptor_);
    throw IoError("cannot open \"{}\": it is not a file", path);
}

OpenFile::~OpenFile() {
    close(descriptor_);
}

std::size_t OpenFile::Read(std::span<std::uint8_t> buffer) {
    // The retry covers calls that a signal interrupted before any byte was read.
    return Checked(TEMP_FAILURE_RETRY(read(descriptor_, buffer.data(), buffer.size())), "read");
}

void OpenFile::Write(ByteView bytes) {
    while (!bytes.empty()) {
        // The system may take only part of the bytes: if it accepts 4096 of 10000, the next round
        // offers the other 5904. A failure leaves the earlier parts written.
        bytes = bytes.subspan(
            Checked(TEMP_FAILURE_RETRY(write(descriptor_, bytes.data(), bytes.size())), "write"));
    }
}

std::int64_t OpenFile::Position() const {
    return Checked(lseek(descriptor_, 0, SEEK_CUR), "seek in");
}

void OpenFile::Seek(std::int64_t position) {
    Checked(lseek(descriptor_, position, SEEK_SET), "seek in");
}

std::int64_t OpenFile::Length() const {
    struct stat status {};
    Checked(fstat(descriptor_, &status), "measure");
    return status.st_size;
}

void OpenFile::Truncate(std::int64_t length) {
    Checked(ftruncate(descriptor_, length), "shorten");
    // ftruncate leaves the position alone; if it stayed beyond the new end, the next write would
    // leave a gap of zeros.
    Seek(length);
}

}  // namespace Telvar::files
