/*
 * Reads and builds ZIP archives through libzip. Copies of a reader share one Archive: opening it
 * fills an index that lookups then use without a lock, while reads through the libzip handle hold
 * a mutex. An archive read in place inside another borrows the outermost one's mutex, because its
 * reads go through that handle. A writer collects sources in a Draft, and libzip reads them when
 * the draft is closed, so added bytes and copied archives are kept until then.
 */
#include "base/zip.h"

#include <zip.h>

#include <algorithm>
#include <deque>
#include <limits>
#include <mutex>
#include <set>
#include <unordered_map>
#include <vector>

#include "base/error.h"
#include "base/files.h"
#include "base/scope.h"
#include "base/text.h"

namespace Telvar {
namespace {

/// A reader gives up its lock this often, so that a worker's large read does not hold up a small one.
constexpr std::size_t kReadStep = 256 * 1024;

constexpr std::uint64_t kBestDeflateRatio = 1032;

// A DOS date has the day in bits 0 to 4, the month in bits 5 to 8 and the years since 1980 above
// them, so this is 33.
constexpr zip_uint16_t kFirstDosDay = (1 << 5) | 1;  // 1 January 1980
constexpr zip_uint32_t kDeflateLevel = 6;

// Frees the message that zip_error_strerror keeps in the error. A copy would free it a second
// time.
struct LibraryError : zip_error_t {
    LibraryError() { zip_error_init(this); }
    ~LibraryError() { zip_error_fini(this); }
    LibraryError(const LibraryError&) = delete;
};

/// The library writes no archive without entries, but one is valid: an end record alone.
Bytes EmptyArchive() {
    Bytes record = {'P', 'K', 5, 6};
    record.resize(22);
    return record;
}

}  // namespace

bool ZipEntry::HasReadableSize() const {
    // Dividing, not multiplying, keeps the test from overflowing. With 10 stored bytes a size of
    // 11351 passes (11351 / 1032 is 10) and 11352 does not (11).
    return size <= kLargestZipEntry && size / kBestDeflateRatio <= storedSize;
}

struct ZipReader::Archive {
    std::string label;
    Bytes memory;
    std::shared_ptr<Archive> outer;  ///< Read in place through this, and so under its lock.
    std::vector<ZipEntry> entries;
    std::unordered_map<std::string, const ZipEntry*> byLowerName;
    zip_t* handle = nullptr;
    std::recursive_mutex ownMutex;

    // Discarding an inner archive's handle reaches into the outer one, hence the lock. Members are
    // destroyed after this body, so `outer` and `memory` are still there.
    ~Archive() {
        const std::lock_guard lock(Mutex());
        if (handle) zip_discard(handle);
    }

    std::recursive_mutex& Mutex() { return outer ? outer->Mutex() : ownMutex; }

    // Knows an entry by its address, not its name: a copied ZipEntry is refused like one from
    // another reader. The position in `entries` is also the index in the archive.
    zip_uint64_t IndexOf(const ZipEntry& entry) const {
        if (&entry < entries.data() || &entry >= entries.data() + entries.size()) {
            throw ArgumentError("\"{}\" is not an entry of \"{}\"", entry.name, label);
        }
        return &entry - entries.data();
    }

    [[noreturn]] void Damaged(const ZipEntry& entry, std::string_view reason) const {
        throw FormatError("\"{}\" in \"{}\" is damaged: {}", entry.name, label, reason);
    }

    /// Takes the source over.
    void Open(zip_source_t* source) {
        if (!source) throw IoError("cannot open \"{}\"", label);
        LibraryError error;
        handle = zip_open_from_source(source, ZIP_RDONLY, &error);
        if (!handle) {
            // A failed open leaves the source with the caller.
            zip_source_free(source);
            if (error.zip_err == ZIP_ER_NOENT || error.zip_err == ZIP_ER_OPEN ||
                error.zip_err == ZIP_ER_READ) {
                throw IoError("cannot open \"{}\": {}", label, zip_error_strerror(&error));
            }
            throw FormatError("\"{}\" is damaged: {}", label, zip_error_strerror(&error));
        }
        zip_stat_t whole;
        Index(zip_source_stat(source, &whole) == 0 ? whole.size : kLargestZipEntry);
    }

    /// No entry is believed to store more than the whole archive has, or a few bytes could claim gigabytes.
    void Index(std::uint64_t archiveSize) {
        // Sized once, before the loop: IndexOf and the map rely on the addresses of the elements.
        entries.resize(zip_get_num_entries(handle, 0));
        byLowerName.reserve(entries.size());
        for (ZipEntry& entry : entries) {
            zip_stat_t status;
            if (zip_stat_index(handle, IndexOf(entry), ZIP_FL_ENC_RAW, &status) != 0) {
                throw FormatError("\"{}\" is damaged: {}", label, zip_strerror(handle));
            }
            // Any method but stored is noted as Deflated. In an archive of 1000 bytes, an entry
            // that claims 5000 stored ones is noted with 1000, so HasReadableSize takes sizes up
            // to 1033031.
            entry = {status.name, status.size, std::min(status.comp_size, archiveSize), status.crc,
                     status.comp_method == ZIP_CM_STORE ? ZipMethod::Stored : ZipMethod::Deflated};
            // Of names that differ only in case, Find gives the first; the others can still be
            // reached through Entries.
            byLowerName.try_emplace(ToLower(entry.name), &entry);
        }
    }
};

ZipReader ZipReader::OpenFile(std::string_view path) {
    auto archive = std::make_shared<Archive>();
    archive->label = path;
    archive->Open(zip_source_file_create(files::ToNative(path).c_str(), 0, -1, nullptr));
    return ZipReader(std::move(archive));
}

ZipReader ZipReader::OpenBytes(Bytes bytes, std::string label) {
    if (bytes.empty()) throw FormatError("\"{}\" is damaged: it is empty", label);
    auto archive = std::make_shared<Archive>();
    archive->label = std::move(label);
    // The library reads this buffer without copying it, so the bytes must first be where they will
    // stay.
    archive->memory = std::move(bytes);
    archive->Open(zip_source_buffer_create(archive->memory.data(), archive->memory.size(), 0, nullptr));
    return ZipReader(std::move(archive));
}

ZipReader ZipReader::OpenInner(std::string_view name) const {
    const ZipEntry& entry = Require(name);
    std::string label = archive_->label + "!/" + entry.name;
    // Only stored bytes can be read in place. A compressed archive is unpacked into memory, and an
    // empty one goes the same way because OpenBytes refuses it.
    if (entry.method != ZipMethod::Stored || entry.size == 0) return OpenBytes(Read(entry), std::move(label));

    auto inner = std::make_shared<Archive>();
    inner->label = std::move(label);
    // Set before the lock is taken, so that Mutex leads to the outer archive, whose handle Open
    // reads through.
    inner->outer = archive_;
    const std::lock_guard lock(inner->Mutex());
    inner->Open(zip_source_zip(archive_->handle, archive_->handle, archive_->IndexOf(entry), 0, 0, -1));
    return ZipReader(std::move(inner));
}

const std::string& ZipReader::Label() const {
    return archive_->label;
}

std::span<const ZipEntry> ZipReader::Entries() const {
    return archive_->entries;
}

const ZipEntry* ZipReader::Find(std::string_view name) const {
    const auto found = archive_->byLowerName.find(ToLower(name));
    return found == archive_->byLowerName.end() ? nullptr : found->second;
}

const ZipEntry& ZipReader::Require(std::string_view name) const {
    if (const ZipEntry* entry = Find(name)) return *entry;
    throw IoError("\"{}\" holds no \"{}\"", archive_->label, name);
}

Bytes ZipReader::Read(std::string_view name) const {
    return Read(Require(name));
}

Bytes ZipReader::Read(const ZipEntry& entry) const {
    if (!entry.HasReadableSize()) archive_->Damaged(entry, "its size cannot be right");
    Bytes content(entry.size);
    ReadInto(entry, content);
    return content;
}

void ZipReader::ReadInto(const ZipEntry& entry, std::span<std::uint8_t> buffer) const {
    // Declared before `closer`, so the file is closed under the lock, also when an error is
    // thrown.
    std::unique_lock lock(archive_->Mutex());
    zip_file_t* file = zip_fopen_index(archive_->handle, archive_->IndexOf(entry), 0);
    if (!file) archive_->Damaged(entry, zip_strerror(archive_->handle));
    const ScopeExit closer([file] { zip_fclose(file); });

    while (!buffer.empty()) {
        const zip_int64_t count = zip_fread(file, buffer.data(), std::min(buffer.size(), kReadStep));
        if (count <= 0) archive_->Damaged(entry, count < 0 ? zip_file_strerror(file) : "it is too short");
        buffer = buffer.subspan(count);
        // Leaves with the lock held, for the read below.
        if (buffer.empty()) break;
        lock.unlock();
        lock.lock();
    }

    // The checksum is only compared by the read that meets the end.
    std::uint8_t beyond;
    // Zero is the expected end. More than zero means that the entry goes on past the buffer, less
    // that the read failed, as for a wrong checksum. An empty buffer comes straight here.
    if (const zip_int64_t count = zip_fread(file, &beyond, 1)) {
        archive_->Damaged(entry, count < 0 ? zip_file_strerror(file) : "it is too long");
    }
}

void ZipReader::Verify() const {
    // One buffer serves all entries, so memory does not grow with their size.
    std::vector<std::uint8_t> step(kReadStep);
    for (const ZipEntry& entry : archive_->entries) {
        if (!entry.HasReadableSize()) archive_->Damaged(entry, "its size cannot be right");
        std::unique_lock lock(archive_->Mutex());
        zip_file_t* file = zip_fopen_index(archive_->handle, archive_->IndexOf(entry), 0);
        if (!file) archive_->Damaged(entry, zip_strerror(archive_->handle));
        const ScopeExit closer([file] { zip_fclose(file); });
        // The checksum is compared by the read that meets the end.
        std::uint64_t length = 0;
        while (const zip_int64_t count = zip_fread(file, step.data(), step.size())) {
            if (count < 0) archive_->Damaged(entry, zip_file_strerror(file));
            length += count;
            lock.unlock();
            lock.lock();
        }
        if (length < entry.size) archive_->Damaged(entry, "it is too short");
        if (length > entry.size) archive_->Damaged(entry, "it is too long");
    }
}

struct ZipWriter::Draft {
    // The library reads what was added only when the archive is closed.
    std::deque<Bytes> contents;
    // Keeps the copied archives open, since their entries are read when this one is closed.
    std::set<std::shared_ptr<ZipReader::Archive>> origins;

    std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> output{
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free};
    std::unique_ptr<zip_t, void (*)(zip_t*)> handle{zip_open_from_source(output.get(), ZIP_TRUNCATE, nullptr),
                                                    zip_discard};

    Draft() {
        if (!handle) throw IoError("cannot start a ZIP archive");
        // The handle took over the first reference and drops it when it closes; this second one
        // keeps the result for Output. It comes after the check because a failed open takes
        // nothing over, and `output` then frees the only reference.
        zip_source_keep(output.get());
    }

    ~Draft() {
        const auto locks = LockOrigins();
        handle.reset();
    }

    /// In the order of their addresses, so that two writers cannot wait for each other.
    std::vector<std::unique_lock<std::recursive_mutex>> LockOrigins() const {
        // The set also merges archives that share a mutex, such as two read in place from the same
        // outer one.
        std::set<std::recursive_mutex*> mutexes;
        for (const auto& origin : origins) mutexes.insert(&origin->Mutex());
        std::vector<std::unique_lock<std::recursive_mutex>> locks;
        for (std::recursive_mutex* mutex : mutexes) locks.emplace_back(*mutex);
        return locks;
    }

    zip_t* Open() const {
        if (!handle) throw StateError("the ZIP archive is already finished");
        return handle.get();
    }

    /// Takes the source over.
    void Add(const std::string& name, zip_source_t* source, ZipMethod method) {
        const zip_int64_t index = source ? zip_file_add(Open(), name.c_str(), source, ZIP_FL_ENC_GUESS) : -1;
        if (index < 0) {
            // A source that was not added still belongs to this method. Freeing null does nothing.
            zip_source_free(source);
            throw ArgumentError("cannot add \"{}\" to a ZIP archive: {}", name, zip_strerror(Open()));
        }
        const bool stored = method == ZipMethod::Stored;
        zip_set_file_compression(Open(), index, stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                 stored ? 0 : kDeflateLevel);
        // Without a fixed date the library would take one from the source, and the bytes would
        // change with the time of the call.
        zip_file_set_dostime(Open(), index, 0, kFirstDosDay, 0);
    }

    void Close() {
        // Closing reads the copied entries through their origins' handles.
        const auto locks = LockOrigins();
        if (zip_close(Open()) != 0) throw FormatError("cannot write a ZIP archive: {}", zip_strerror(Open()));
        // A successful zip_close has freed the handle, so it must not be discarded as well. From
        // here on Open throws.
        static_cast<void>(handle.release());
        contents.clear();
    }

    Bytes Output() const {
        zip_stat_t status;
        if (zip_source_stat(output.get(), &status) != 0 || zip_source_open(output.get()) != 0) {
            throw IoError("cannot write a ZIP archive");
        }
        Bytes bytes(status.size);
        zip_source_read(output.get(), bytes.data(), bytes.size());
        zip_source_close(output.get());
        return bytes;
    }
};

ZipWriter::ZipWriter() : draft_(std::make_unique<Draft>()) {}

ZipWriter::~ZipWriter() = default;

void ZipWriter::Add(std::string_view name, Bytes content, ZipMethod method) {
    // A deque leaves its elements in place as it grows, so the source can point at this one until
    // Close.
    const Bytes& kept = draft_->contents.emplace_back(std::move(content));
    // Deflating nothing would still produce a few bytes, so empty content is stored.
    draft_->Add(std::string(name), zip_source_buffer(draft_->Open(), kept.data(), kept.size(), 0),
                kept.empty() ? ZipMethod::Stored : method);
}

void ZipWriter::Copy(const ZipReader& from, const ZipEntry& entry) {
    ZipReader::Archive& origin = **draft_->origins.insert(from.archive_).first;
    const std::lock_guard lock(origin.Mutex());
    draft_->Add(entry.name, zip_source_zip(draft_->Open(), origin.handle, origin.IndexOf(entry), 0, 0, -1),
                entry.method);
}

Bytes ZipWriter::Finish() {
    // Asked before Close, which gives up the handle.
    const bool empty = zip_get_num_entries(draft_->Open(), 0) == 0;
    draft_->Close();
    return empty ? EmptyArchive() : draft_->Output();
}

void ZipWriter::Save(std::string_view path) {
    // Finish runs before Replace is called, so when it fails the file at `path` is left as it was.
    files::Replace(path, Finish());
}

}  // namespace Telvar
