#pragma once

#include <optional>
#include <span>

#include "native/packages.h"

/// Reads one file of a package. A file is checked as a whole before any of it is given out.
struct zt_Stream {
public:
    explicit zt_Stream(Telvar::native::PackageFile file);

    const Telvar::native::PackageFile& File() const { return file_; }
    int Length() const;
    bool Seek(std::int64_t offset, int origin);

    /// Brings the whole file into memory. This and Read throw when it is damaged.
    void Load();
    int Read(std::span<std::uint8_t> buffer);

private:
    void ReadWholeInto(std::span<std::uint8_t> buffer) const;

    Telvar::native::PackageFile file_;
    std::optional<Telvar::Bytes> content_;
    std::size_t position_ = 0;
};
