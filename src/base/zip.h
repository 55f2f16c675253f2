#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace Telvar {

enum class ZipMethod { Stored, Deflated };

/// The largest entry that a reader takes, just under 2 GiB, and with it the largest archive that it opens.
inline constexpr std::uint64_t kLargestZipEntry = 0x7fff'ffff;

struct ZipEntry {
    std::string name;  ///< As the archive spells it. That of a folder ends in "/".
    std::uint64_t size = 0;
    std::uint64_t storedSize = 0;
    std::uint32_t crc = 0;
    ZipMethod method = ZipMethod::Stored;

    /// False for 2 GiB or more, and for more than its stored bytes can expand to. Ask before making room.
    bool HasReadableSize() const;
};

/// An open ZIP archive. Copies share it, and any thread may use them. It goes on reading the file that it
/// opened even when another takes that file's name.
///
/// A file that cannot be opened and a name that is not there are IoErrors; damage is a FormatError.
class ZipReader {
public:
    static ZipReader OpenFile(std::string_view path);

    /// `label` stands for the archive in errors.
    static ZipReader OpenBytes(Bytes bytes, std::string label);

    /// An archive that is an entry of this one. A stored one is read in place.
    ZipReader OpenInner(std::string_view name) const;

    /// What stands for the archive in errors: its path, or the label it was opened with.
    const std::string& Label() const;

    /// In the archive's order. Entries live as long as any copy of their reader.
    std::span<const ZipEntry> Entries() const;

    /// Without regard to ASCII case, in constant time. Null when there is none.
    const ZipEntry* Find(std::string_view name) const;

    /// The whole entry, checked against its size and checksum.
    Bytes Read(std::string_view name) const;
    Bytes Read(const ZipEntry& entry) const;

    /// The same into a buffer of exactly the entry's size, which holds nothing of use after a failure.
    void ReadInto(const ZipEntry& entry, std::span<std::uint8_t> buffer) const;

    /// Reads every entry through, a step at a time, and checks it as Read does. A FormatError names the
    /// first that fails.
    void Verify() const;

private:
    friend class ZipWriter;
    struct Archive;

    explicit ZipReader(std::shared_ptr<Archive> archive) : archive_(std::move(archive)) {}
    const ZipEntry& Require(std::string_view name) const;

    std::shared_ptr<Archive> archive_;
};

/// Builds a ZIP archive, in the order of the calls. Equal calls give equal bytes, whenever and wherever they
/// are made. Adding a name twice is an ArgumentError.
class ZipWriter {
public:
    ZipWriter();
    ~ZipWriter();

    void Add(std::string_view name, Bytes content, ZipMethod method = ZipMethod::Deflated);

    /// Takes an entry over as it is stored: it is not compressed again.
    void Copy(const ZipReader& from, const ZipEntry& entry);

    /// Each of these ends the writer's work. Save writes through a files::Replacement; the folder must exist.
    Bytes Finish();
    void Save(std::string_view path);

private:
    struct Draft;
    std::unique_ptr<Draft> draft_;
};

}  // namespace Telvar
