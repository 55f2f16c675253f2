#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/open_file.h"
#include "base/ref.h"
#include "base/text.h"

namespace Telvar {

/// A file handle for scripts. Except in `seek`, a failure is logged and not thrown.
class LuaFile : public RefCounted {
public:
    /// With "a" in the mode the file is created or kept, and the position is at its end. Otherwise "w"
    /// creates or empties it, and "+" allows both reading and writing. With "b", `write` takes any bytes, not
    /// only text.
    bool open(const std::string& path, const std::string& type);

    /// Writes at the position; false on failure. Without "b", text that is not UTF-8 is mended first.
    bool write(const std::string& info);

    /// The next line without its end, or none at the end of the file; all the rest when `type` holds "*a".
    /// Empty on failure. It reads ahead, so the position is exact only after a `seek`.
    OptionalText read(const OptionalText& type = {});

    /// Closes the file; false when none was open.
    bool close();

    /// From "set", "cur" or "end"; any other origin does not move. Gives the position.
    std::int64_t seek(const std::string& whence, std::int64_t offset = 0);

private:
    /// Reads text from where the file stands, in UTF-8 unless a byte-order mark says UTF-16.
    class TextReader {
    public:
        explicit TextReader(files::OpenFile& file);
        OptionalText ReadLine();
        std::string ReadToEnd();

    private:
        bool ReadAhead();
        void DecodeUtf16(bool isBigEndian);
        std::string Take(std::size_t length, std::size_t skipped);

        files::OpenFile& file_;
        std::string ahead_;
    };

    files::OpenFile& File() const;

    std::unique_ptr<files::OpenFile> fs;
    std::optional<TextReader> sr;
    std::string oType;
};

}  // namespace Telvar
