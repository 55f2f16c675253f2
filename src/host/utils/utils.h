#pragma once

#include <string>

#include "base/bytes.h"
#include "base/ref.h"
#include "base/text.h"

namespace Telvar {

/// Zero-terminated bytes at a fixed address, for the native library. A script holds a block rather than its
/// address, so it can neither forge one nor free one twice.
class UnmanagedBlock final : public RefCounted {
public:
    explicit UnmanagedBlock(ByteView bytes) : bytes_(AsText(bytes)) {}

    /// Good for as long as the block is.
    const char* Address() const { return bytes_.c_str(); }

private:
    const std::string bytes_;
};

/// Small operations for scripts and the host. They are defined by topic, in utils_*.cpp.
class Utils : public RefCounted {
public:
    // Text and bytes.

    /// The text in the system's code page, which is UTF-8 on every platform that runs here.
    static Bytes ConverEncoding(const std::string& content);
    static Ref<UnmanagedBlock> BytesToIntptr(const Bytes& bytes);

    /// The path from the last occurrence of the word on; all of it when the word is empty or not there.
    static OptionalText GetRelativePathByStartWord(const OptionalText& startWord,
                                                   const OptionalText& absolutePath);

    // Files and folders.

    /// Deletes all that the folder holds, and keeps the folder. It never follows a link. Throws IoError.
    static void DeleteFolder(const std::string& dir);
};

}  // namespace Telvar
