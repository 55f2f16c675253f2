#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset_kind.h"

namespace Telvar::engine {

/// The folder of assets/ that holds the built-in resources, and the key of their archive.
inline constexpr std::string_view kBuiltinKey = "builtin";

/// A folder whose name ends like this is one archive.
inline constexpr std::string_view kArchiveFolderSuffix = ".archive";

/// Where a reference leads. Both parts are in lower case.
struct AssetAddress {
    std::string key;
    std::string name;

    /// None when the reference leads into no archive that `isKey` knows.
    static std::optional<AssetAddress> Of(std::string_view reference,
                                          const std::function<bool(const std::string&)>& isKey);
};

/// The half of an archive that workers share: its files, and what they have been decoded into.
class ArchiveFiles {
public:
    struct Candidate {
        int file;
        int offer;
        const Type* type;
    };
    using Choice = std::function<bool(std::span<const Candidate>)>;

    ArchiveFiles(std::vector<std::string> paths, AssetSource::Reader read);

    /// A ZIP file, or one inside another: "base.apk!assets/NAME". Throws IoError or FormatError.
    static std::shared_ptr<ArchiveFiles> Open(const std::string& path);

    /// As it was installed with the game: no patch or download counts.
    static std::shared_ptr<ArchiveFiles> OpenShipped(std::string_view key);

    /// The built-in resources that are compiled into the program.
    static std::shared_ptr<ArchiveFiles> OfStock();

    const std::vector<std::string>& Paths() const { return paths_; }
    Bytes Read(int file) const { return read_(paths_[file]); }

    /// The files whose path ends in that lower-case name, with or without its extension.
    std::vector<int> FilesNamed(std::string_view name) const;

    /// Shows `choose` what a lower-case name may mean, the likeliest meaning first, until it answers true:
    /// a file, "FILE/PART", or a part of any file.
    bool Search(std::string_view name, const Choice& choose);

    /// These decode the file when they must. An outline's offers may lack their builders.
    std::shared_ptr<const DecodedFile> Decoded(int file) { return Decode(file, true); }
    std::shared_ptr<const DecodedFile> Outline(int file) { return Decode(file, false); }

    /// Lets go of all decoded data but the outlines.
    void Trim();

private:
    std::shared_ptr<const DecodedFile> Decode(int file, bool needsBuilders);
    void CollectOffers(int file, std::string_view part, std::vector<Candidate>& candidates);

    const std::vector<std::string> paths_;
    const AssetSource::Reader read_;
    std::multimap<std::string, int, std::less<>> byName_;

    std::mutex mutex_;
    std::map<int, std::shared_ptr<const DecodedFile>> decoded_;
};

}  // namespace Telvar::engine
