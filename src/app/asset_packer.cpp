/*
 * Turns the assets folder of a game into one ZIP per archive and a manifest that tells which
 * archives each one needs. The constructor groups the files by the archive they belong to and
 * checks that the keys can stand side by side. Pack then resolves the references in each archive
 * against the complete set of keys, so the constructor's work must be done first. Problems are
 * thrown as errors that name the file, and no partial result is returned.
 */
#include "app/asset_packer.h"

#include <algorithm>
#include <set>

#include "base/error.h"
#include "base/files.h"
#include "base/text.h"
#include "base/zip.h"
#include "engine/assets/archive_files.h"
#include "engine/assets/archive_manifest.h"

namespace Telvar::app {
namespace {

using namespace engine;

/// Such as an editor or a version control system leaves behind.
bool IsHidden(std::string_view path) {
    // The second test catches hidden names deeper down, so "a/.git/config" is hidden and "a/b.png"
    // is not.
    return path.starts_with('.') || Contains(path, "/.");
}

/// The file itself, or the folder that is its archive.
std::string SourceOf(const std::string& path) {
    // Positions found in the lower-case text are used to cut the original, which keeps its case
    // for messages. The first folder with the suffix wins, so such a folder inside another belongs
    // to the outer archive.
    const std::string lower = ToLower(path);
    if (lower.starts_with(fmt::format("{}/", kBuiltinKey))) return path.substr(0, kBuiltinKey.size());
    const std::size_t suffix = lower.find(fmt::format("{}/", kArchiveFolderSuffix));
    return suffix == lower.npos ? path : path.substr(0, suffix + kArchiveFolderSuffix.size());
}

// PNG and JPEG data is compressed already, so deflating it again would cost time and save next to
// nothing.
ZipMethod MethodFor(std::string_view path) {
    const std::string extension = ToLower(ExtensionOf(path));
    const bool isCompressed = extension == ".png" || extension == ".jpg" || extension == ".jpeg";
    return isCompressed ? ZipMethod::Stored : ZipMethod::Deflated;
}

bool Holds(ArchiveFiles& archive, const std::string& name) {
    return !archive.FilesNamed(name).empty() || archive.Search(name, [](auto) { return true; });
}

int LineOf(std::string_view text, const std::string& reference) {
    const std::size_t at = text.find('"' + reference + '"');
    return at == text.npos ? 1 : 1 + static_cast<int>(std::ranges::count(text.substr(0, at), '\n'));
}

class AssetPacker {
public:
    explicit AssetPacker(const std::string& game) : folder_(game + "/assets/") {
        std::map<std::string, std::vector<std::string>> pathsBySource;
        // A game without the folder has no archives, and Pack gives it a manifest alone.
        if (files::IsFolder(folder_)) {
            for (const std::string& path : files::ListRecursively(folder_)) {
                if (!IsHidden(path)) pathsBySource[SourceOf(path)].push_back(path);
            }
        }
        for (auto& [source, paths] : pathsBySource) AddArchive(source, std::move(paths));
        // This needs a second pass, because a key can be compared with the folders of the others
        // only when all keys are known.
        for (const auto& [key, archive] : archives_) RequireNoFolder(key, archive.source);
    }

    Files Pack() {
        Files packed;
        ArchiveManifest::Table dependencies;
        for (const auto& [key, archive] : archives_) {
            // References are resolved before the archive is zipped, so a broken one stops the
            // packing.
            dependencies[key] = DirectDependencies(key, *archive.files);
            packed[key] = Zip(*archive.files);
        }
        ZipWriter manifest;
        manifest.Add(std::string(ArchiveManifest::kAssetName) + ArchiveManifest::kExtension,
                     ToBytes(ArchiveManifest::Write(dependencies)));
        // AddArchive refuses this key for a source, so the manifest cannot replace an archive.
        packed[ArchiveManifest::kArchiveKey] = manifest.Finish();
        return packed;
    }

private:
    struct Planned {
        // Kept in its original case for messages, while the map's key is lower-case.
        std::string source;
        std::shared_ptr<ArchiveFiles> files;
    };

    template <class... Args>
    [[noreturn]] void Fail(std::string_view where, fmt::format_string<Args...> problem,
                           Args&&... args) const {
        throw FormatError("{}{}: {}", folder_, where, fmt::format(problem, std::forward<Args>(args)...));
    }

    void AddArchive(const std::string& source, std::vector<std::string> paths) {
        // Case and extension are dropped, so "UI/Panel.prefab" and "ui/panel.png" both get the key
        // "ui/panel" and cannot exist together.
        const std::string key = ToLower(WithoutExtension(source));
        if (ToValidUtf8(source) != source) Fail(source, "its name is not UTF-8");
        // For a single file the path equals the source, while files in a folder have longer paths.
        // The built-in key is thus open to a folder but not to a file.
        const bool isBuiltinFolder = ToLower(source) == kBuiltinKey && paths.front() != source;
        if (key == ArchiveManifest::kArchiveKey || (key == kBuiltinKey && !isBuiltinFolder)) {
            Fail(source, "the key \"{}\" is reserved", key);
        }
        // Lookups use lower-case names, so "Icon.png" and "icon.png" in one archive could not be
        // told apart.
        std::set<std::string> names;
        for (const std::string& path : paths) {
            if (!names.insert(ToLower(path)).second) Fail(path, "another file's name differs only in case");
        }
        const auto read = [this](const std::string& path) { return files::ReadBytes(folder_ + path); };
        const auto [entry, isNew] =
            archives_.emplace(key, Planned{source, std::make_shared<ArchiveFiles>(std::move(paths), read)});
        // emplace leaves the earlier archive in place, so the message can name both sources.
        if (!isNew) Fail(source, "its key \"{}\" is that of {} too", key, entry->second.source);
    }

    /// Installed, an archive is a file named by its key.
    void RequireNoFolder(const std::string& key, const std::string& source) const {
        // Visits each folder above the key: for "ui/icons/coin" these are "ui" and "ui/icons". An
        // archive with such a key would need a file where a folder must be.
        for (std::size_t slash = key.find('/'); slash != key.npos; slash = key.find('/', slash + 1)) {
            const std::string folder = key.substr(0, slash);
            if (folder == ArchiveManifest::kArchiveKey) Fail(source, "the key \"{}\" is reserved", folder);
            if (const auto other = archives_.find(folder); other != archives_.end()) {
                Fail(other->second.source, "its key \"{}\" is also the folder of {}", folder, source);
            }
        }
    }

    ArchiveManifest::Keys DirectDependencies(const std::string& key, ArchiveFiles& archive) {
        std::set<std::string> needed;
        for (int file = 0; file < std::ssize(archive.Paths()); ++file) {
            for (const std::string& reference : ReferencesIn(archive, file)) {
                const OptionalText target = KeyHolding(reference);
                // The built-in archive may refer only to built-in assets. Other archives may refer
                // to anything that is found.
                if (target && (key != kBuiltinKey || target == kBuiltinKey)) {
                    needed.insert(*target);
                    continue;
                }
                Fail(fmt::format("{}:{}", archive.Paths()[file],
                                 LineOf(AsText(archive.Read(file)), reference)),
                     "there is no {}asset \"{}\"", target ? "built-in " : "", reference);
            }
        }
        archive.Trim();
        // An archive does not list itself, and the built-in one is left out of the lists. The set
        // has already removed duplicates and sorted the rest.
        needed.erase(key);
        needed.erase(std::string(kBuiltinKey));
        return {needed.begin(), needed.end()};
    }

    std::vector<std::string> ReferencesIn(ArchiveFiles& archive, int file) const {
        const std::string& path = archive.Paths()[file];
        if (AssetKind::Of(path).structure == AssetKind::Simple) return {};
        try {
            return archive.Outline(file)->references;
        } catch (const Error& error) {
            const std::string_view message = error.what();
            // The folder is put in front only if the message starts with the file's path, which
            // then becomes a full path. Other messages pass unchanged.
            throw FormatError("{}{}", message.starts_with(path) ? folder_ : "", message);
        }
    }

    OptionalText KeyHolding(const std::string& reference) {
        const auto address =
            AssetAddress::Of(reference, [&](const auto& key) { return archives_.contains(key); });
        const std::string path = ToLower(reference);
        // Built-in files are looked up by the whole reference in lower case, those of other
        // archives by the part after the key.
        if (address &&
            Holds(*archives_.at(address->key).files, address->key == kBuiltinKey ? path : address->name)) {
            return address->key;
        }
        // What the game does not hold itself may still come from the stock files, even if the game
        // has no built-in folder at all.
        if (path.starts_with(fmt::format("{}/", kBuiltinKey)) && Holds(*stock_, path))
            return std::string(kBuiltinKey);
        return std::nullopt;
    }

    static Bytes Zip(const ArchiveFiles& archive) {
        ZipWriter zip;
        for (int file = 0; file < std::ssize(archive.Paths()); ++file) {
            // Entries keep their paths relative to the assets folder, including the archive
            // folder's own name.
            zip.Add(archive.Paths()[file], archive.Read(file), MethodFor(archive.Paths()[file]));
        }
        return zip.Finish();
    }

    const std::string folder_;
    const std::shared_ptr<ArchiveFiles> stock_ = ArchiveFiles::OfStock();
    std::map<std::string, Planned> archives_;  ///< By key.
};

}  // namespace

Files PackAssets(const std::string& game) {
    return AssetPacker(game).Pack();
}

}  // namespace Telvar::app
