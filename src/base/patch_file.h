#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/zip.h"

// A patch: a ZIP archive of files for a resource package, with a signed list of their digests. See
// docs/patches.md.

namespace Telvar {

/// A patch has no signature, or is not what was signed with the key.
struct SignatureError : Error {
    using Error::Error;
};

/// The key is a private Ed25519 key as PEM text.
Bytes MakePatch(std::map<std::string, Bytes> files, std::string_view privateKey);

/// A patch of which every file has been checked. It is held in memory, so it cannot change afterwards.
class VerifiedPatch {
public:
    /// Throws IoError, FormatError for damage, SignatureError, and ArgumentError for an unfit key.
    VerifiedPatch(const std::string& path, std::string_view publicKey);

    /// Adds the patch's files, and those of `package` that it does not replace. Nothing is compressed again.
    void MergeInto(ZipWriter& merged, const ZipReader* package) const;

private:
    std::string ReadSignedList(std::string_view publicKey) const;
    void Verify(std::string_view line);

    ZipReader archive_;
    std::map<std::string, const ZipEntry*> files_;
};

}  // namespace Telvar
