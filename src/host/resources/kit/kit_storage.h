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

/// A download on its way to its place, which it reaches whole or not at all. Its name is that of the base
/// followed by the writer's process id, so that two players on one data folder never share one. Failures
/// are IoErrors, and DiskErrors where the device is at fault.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& base);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    /// Takes only a body that announces its length, no more than the largest archive and what the disk has
    /// free, and fails at its first byte past that length. Fails unless the body is as long as announced.
    void Fill(http::Response& response);

    /// The file that this one wrote, whatever has happened to its name since.
    std::string OwnPath() const;

    /// Fails when the place is taken: what another player has stored there stays. The place may be on
    /// another disk.
    void MoveTo(const std::string& path);

private:
    void Write(ByteView bytes);
    void CopyTo(const std::string& path);
    void Sync() const;

    std::string path_;
    int descriptor_;
};

}  // namespace Telvar::kit
