/*
 * Reads a packaged file through a handle with a position, behind plain C functions. OpenRead hands
 * out a zt_Stream that belongs to the caller until Close deletes it. Read either fills the
 * caller's buffer directly, when it takes the whole file at once, or copies from a content that
 * Load fetches once and keeps.
 */
#include "native/stream.h"

#include <algorithm>

#include "native/entry_points.h"
#include "native/library.h"

using namespace Telvar::native;

zt_Stream::zt_Stream(PackageFile file) : file_(std::move(file)) {
    LogFileOpened(file_.entry->name);
}

int zt_Stream::Length() const {
    return file_.entry->HasReadableSize() ? static_cast<int>(file_.entry->size) : -1;
}

bool zt_Stream::Seek(std::int64_t offset, int origin) {
    // Origin 0 is the start, 1 the position and 2 the end: -10 from the end of 100 bytes gives 90.
    const std::int64_t origins[] = {0, static_cast<std::int64_t>(position_), Length()};
    if (origin < 0 || origin >= std::ssize(origins)) return false;
    const std::int64_t target = origins[origin] + offset;
    // The end itself is allowed, and a Read there gives 0. With a Length of -1 every target is
    // refused.
    if (target < 0 || target > Length()) return false;
    position_ = target;
    return true;
}

void zt_Stream::Load() {
    if (!content_) content_ = file_.Read();
}

int zt_Stream::Read(std::span<std::uint8_t> buffer) {
    // At position 90 of 100 bytes, a request for 64 is cut to 10. The subtraction cannot wrap, as
    // the position never passes the size.
    buffer = buffer.first(std::min<std::uint64_t>(buffer.size(), file_.entry->size - position_));
    // After the cut above, the sizes can only match at position 0, so the position needs no check.
    if (!content_ && buffer.size() == file_.entry->size) {
        ReadWholeInto(buffer);
    } else {
        Load();
        std::copy_n(content_->begin() + position_, buffer.size(), buffer.begin());
    }
    position_ += buffer.size();
    return static_cast<int>(buffer.size());
}

void zt_Stream::ReadWholeInto(std::span<std::uint8_t> buffer) const {
    try {
        file_.package.ReadInto(*file_.entry, buffer);
    } catch (const std::exception&) {
        // A failed read may have filled part of the buffer, and none of that may reach the caller.
        std::ranges::fill(buffer, 0);
        throw;
    }
}

zt_Stream* zt_ZTP_File_OpenRead(const char* path) {
    std::optional<PackageFile> file = Packages::Instance().Find(path);
    return file ? new zt_Stream(*std::move(file)) : nullptr;
}

int zt_ZTP_Stream_Read(zt_Stream* stream, std::uint8_t* buffer, int count) {
    // A negative count would become a huge size in the cast below.
    if (!stream || count < 0) return -1;
    return Guarded(-1, [&] { return stream->Read({buffer, static_cast<std::size_t>(count)}); });
}

int zt_ZTP_Stream_Length(zt_Stream* stream) {
    return stream ? stream->Length() : -1;
}

int zt_ZTP_Stream_Seek(zt_Stream* stream, int offset, int origin) {
    return stream && stream->Seek(offset, origin);
}

void zt_ZTP_Stream_Close(zt_Stream* stream) {
    delete stream;
}

int zt_ZTP_Memory_Stream_Read(zt_Stream* stream, std::uint8_t* buffer, int count) {
    // The memory functions take the same handles, and behave just like the plain ones.
    return zt_ZTP_Stream_Read(stream, buffer, count);
}

int zt_ZTP_Memory_Stream_Length(zt_Stream* stream) {
    return zt_ZTP_Stream_Length(stream);
}

int zt_ZTP_Memory_Stream_Seek(zt_Stream* stream, int offset, int origin) {
    return zt_ZTP_Stream_Seek(stream, offset, origin);
}
