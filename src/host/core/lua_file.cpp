/*
 * Implements the script file handle over an open file, with a text reader on top. The first read
 * creates the reader, which buffers ahead and lives until a seek, a close or a successful open
 * drops it. Attempt turns an Error into a log line and an ordinary result, while seek lets it
 * reach the caller. File is the common check that throws when nothing is open.
 */
#include "host/core/lua_file.h"

#include <array>

#include "base/error.h"
#include "base/log.h"

namespace Telvar {
namespace {

using Mode = files::OpenFile::Mode;

constexpr std::size_t kReadAhead = 1024;

Mode ModeOf(std::string_view letters) {
    // The order decides and a letter counts anywhere: "a+" is the same as "a", "wb" gives
    // WriteAnew, "rb+" gives Update, and "rb" falls through to Read.
    if (Contains(letters, "a")) return Mode::UpdateOrCreate;
    if (Contains(letters, "w")) return Contains(letters, "+") ? Mode::UpdateAnew : Mode::WriteAnew;
    return Contains(letters, "+") ? Mode::Update : Mode::Read;
}

template <class Work>
bool Attempt(Work&& work) {
    try {
        work();
        return true;
    } catch (const Error& error) {
        Log::Info(error.what());
        return false;
    }
}

}  // namespace

bool LuaFile::open(const std::string& path, const std::string& type) {
    return Attempt([&] {
        // Opened into a local first, so a failure leaves the handle with its earlier file, reader
        // and mode.
        auto file = std::make_unique<files::OpenFile>(path, ModeOf(type));
        if (Contains(type, "a")) file->Seek(file->Length());
        // The reader refers to the old file object, so it must go before that object is replaced.
        sr.reset();
        fs = std::move(file);
        oType = type;
    });
}

bool LuaFile::write(const std::string& info) {
    return Attempt([&] { File().Write(AsBytes(Contains(oType, "b") ? info : ToValidUtf8(info))); });
}

OptionalText LuaFile::read(const OptionalText& type) {
    OptionalText text = "";
    Attempt([&] {
        if (!sr) sr.emplace(File());
        text = type && Contains(*type, "*a") ? sr->ReadToEnd() : sr->ReadLine();
    });
    return text;
}

bool LuaFile::close() {
    return Attempt([&] {
        // Called for its throw alone, which makes closing an unopened handle give false.
        File();
        sr.reset();
        fs.reset();
    });
}

std::int64_t LuaFile::seek(const std::string& whence, std::int64_t offset) {
    files::OpenFile& file = File();
    sr.reset();
    if (whence == "set" || whence == "cur" || whence == "end") {
        const std::int64_t origin = whence == "set" ? 0 : whence == "cur" ? file.Position() : file.Length();
        std::int64_t target;
        // The offset comes from the script, and signed overflow is undefined in C++: an origin of
        // 10 with the largest 64-bit offset throws here.
        if (__builtin_add_overflow(origin, offset, &target)) throw ArgumentError("the offset is too large");
        file.Seek(target);
    }
    return file.Position();
}

files::OpenFile& LuaFile::File() const {
    if (!fs) throw StateError("the file is not open");
    return *fs;
}

LuaFile::TextReader::TextReader(files::OpenFile& file) : file_(file) {
    ReadAhead();
    if (ahead_.starts_with("\xEF\xBB\xBF")) {
        ahead_.erase(0, 3);
    } else if (ahead_.starts_with("\xFF\xFE") || ahead_.starts_with("\xFE\xFF")) {
        DecodeUtf16(ahead_[0] == '\xFE');
    }
}

OptionalText LuaFile::TextReader::ReadLine() {
    std::size_t end = ahead_.find_first_of("\r\n");
    while (end == ahead_.npos) {
        const std::size_t searched = ahead_.size();
        // At the end of the file a last line without a line end still counts: "a\nb" gives "a",
        // then "b", then none.
        if (!ReadAhead()) return searched == 0 ? std::nullopt : OptionalText(Take(searched, 0));
        end = ahead_.find_first_of("\r\n", searched);
    }
    // This "\r" may be half of a "\r\n" split between two blocks. Without another read the "\n"
    // would later pass for an empty line.
    if (ahead_[end] == '\r' && end + 1 == ahead_.size()) ReadAhead();
    return Take(end, ahead_.compare(end, 2, "\r\n") == 0 ? 2 : 1);
}

std::string LuaFile::TextReader::ReadToEnd() {
    while (ReadAhead()) continue;
    return Take(ahead_.size(), 0);
}

bool LuaFile::TextReader::ReadAhead() {
    std::array<std::uint8_t, kReadAhead> block;
    const std::size_t count = file_.Read(block);
    // Only the first `count` bytes were filled; the rest of the block is uninitialized.
    ahead_ += AsText(block).substr(0, count);
    return count > 0;
}

void LuaFile::TextReader::DecodeUtf16(bool isBigEndian) {
    while (ReadAhead()) continue;
    const ByteView bytes = AsBytes(ahead_);
    std::u16string units;
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        // Starts after the two-byte mark. Big-endian 00 41 takes its low byte from i + 1 and gives
        // U+0041; an odd last byte is left out.
        units += static_cast<char16_t>(bytes[i + isBigEndian] | bytes[i + !isBigEndian] << 8);
    }
    ahead_ = ToUtf8(units);
}

std::string LuaFile::TextReader::Take(std::size_t length, std::size_t skipped) {
    std::string text = ToValidUtf8(std::string_view(ahead_).substr(0, length));
    // Erased only after the copy above, because the view points into this buffer.
    ahead_.erase(0, length + skipped);
    return text;
}

}  // namespace Telvar
