#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace Telvar::files {

/// A regular file that is read or written in place. Nothing is buffered: what Write was given is the
/// system's when it returns. Failures are IoErrors that name the path.
class OpenFile {
public:
    enum class Mode {
        Read,            ///< It must exist.
        Update,          ///< Read and write; it must exist.
        UpdateOrCreate,  ///< Read and write; what it holds is kept.
        WriteAnew,       ///< Write only; created or emptied.
        UpdateAnew,      ///< Read and write; created or emptied.
    };

    /// The position is at the start.
    OpenFile(std::string_view path, Mode mode);
    ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    /// How many bytes were read; 0 at the end.
    std::size_t Read(std::span<std::uint8_t> buffer);
    void Write(ByteView bytes);

    std::int64_t Position() const;
    void Seek(std::int64_t position);
    std::int64_t Length() const;

    /// Also moves the position there.
    void Truncate(std::int64_t length);

private:
    template <class Result>
    Result Checked(Result result, std::string_view action) const;

    std::string path_;
    int descriptor_;
};

}  // namespace Telvar::files
