#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/zip.h"

// A patch: a ZIP archive of files for a resource package, with a signed list of their digests and of what
// each file was in the package that the patch was made from. See docs/patches.md.

namespace Telvar {

/// A patch has no signature, or is not what was signed with the key.
struct SignatureError : Error {
    using Error::Error;
};

/// A sound patch that was made for other contents of the package, or that does not say for which.
struct PatchBaseError : Error {
    using Error::Error;
};

/// A patch as it is written, and how many files it brings.
struct MadePatch {
    Bytes bytes;
    std::size_t fileCount = 0;
};

/// The patch that brings a package from `before` to `after`: the files that are new or changed, each with
/// what it was before. It removes none. The key is a private Ed25519 key as PEM text.
MadePatch MakePatch(const std::map<std::string, Bytes>& before, std::map<std::string, Bytes> after,
                    std::string_view privateKey);

/// A patch of which every file has been checked. It is held in memory, so it cannot change afterwards.
class VerifiedPatch {
public:
    /// Throws IoError, FormatError for damage and for names that no package can hold, SignatureError,
    /// ArgumentError for an unfit key, and PatchBaseError for a patch of the first kind, which does not
    /// record what it replaces.
    VerifiedPatch(const std::string& path, std::string_view publicKey);

    /// Throws PatchBaseError, naming the file, unless each of the patch's files is in `package` either as the
    /// patch was made from or as the patch brings it. `package` is as the game reads it, from the top: the
    /// first archive that holds a name answers for it.
    void RequireBase(std::span<const ZipReader> package) const;

    /// Adds the patch's files, and those of `package` that it does not replace. Nothing is compressed again.
    void MergeInto(ZipWriter& merged, const ZipReader* package) const;

private:
    struct SignedFile {
        const ZipEntry* entry;
        std::string digest;
        std::string before;  ///< The digest of the file that it replaces, or "new".
    };

    std::string ReadSignedList(std::string_view publicKey) const;
    void RequireDistinctNames() const;
    void Verify(std::string_view line);

    ZipReader archive_;
    std::map<std::string, SignedFile> files_;
};

}  // namespace Telvar
