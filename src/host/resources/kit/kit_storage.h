#pragma once

#include <string>

#include "base/http.h"

// How the download kit writes to the device. Any thread may use these.

namespace Telvar::kit {

/// Makes the directory, also where a plain file is in its way. Failures are logged; true when it is there.
bool MakeDir(const std::string& directory);

/// The device could not take a download, as against a server or a network that failed to bring it whole.
struct DiskError : IoError {
    using IoError::IoError;
};

/// A download on its way to its place, which it reaches whole or not at all. Failures are IoErrors, and
/// DiskErrors where the device is at fault.
class TemporaryFile {
public:
    /// Replaces what an earlier run has left under that name.
    explicit TemporaryFile(std::string path);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    /// Fails unless the body is as long as was announced.
    void Fill(http::Response& response);

    /// Fails when the place is taken.
    void MoveTo(const std::string& path);

private:
    void Write(ByteView bytes);

    std::string path_;
    int descriptor_;
};

}  // namespace Telvar::kit
