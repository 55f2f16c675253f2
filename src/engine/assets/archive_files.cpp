#include "engine/assets/archive_files.h"

#include <algorithm>
#include <filesystem>

#include "base/error.h"
#include "base/files.h"
#include "base/stock.h"
#include "base/text.h"
#include "base/zip.h"
#include "engine/assets/text_asset.h"
#include "engine/scene/application.h"

namespace Telvar::engine {
namespace {

/// The application archive, which stays open since all shipped archives lie in it.
class OuterZip {
public:
    ZipReader Open(const std::string& path) {
        const std::lock_guard lock(mutex_);
        if (!zip_ || path != path_) {
            zip_ = ZipReader::OpenFile(path);
            path_ = path;
        }
        return *zip_;
    }

private:
    std::mutex mutex_;
    std::string path_;
    std::optional<ZipReader> zip_;
};

/// An entry's bytes. Those of a text asset are refused before they are inflated when they are too many.
Bytes ReadEntry(const ZipReader& zip, const std::string& name) {
    const ZipEntry* entry = zip.Find(name);
    if (entry && AssetKind::Of(name).decode == TextAsset::Decode && entry->size > TextAsset::Largest()) {
        throw FormatError("\"{}\" in \"{}\" inflates to {} bytes, more than the {} that scripts may hold",
                          name, zip.Label(), entry->size, TextAsset::Largest());
    }
    return zip.Read(name);
}

ZipReader OpenZip(const std::string& path) {
    if (const std::size_t mark = path.find("!assets/"); mark != path.npos) {
        return Immortal<OuterZip>().Open(path.substr(0, mark)).OpenInner(path.substr(mark + 1));
    }
    // A game may keep more small archives loaded than a process may keep files open.
    constexpr std::uintmax_t kLargestInMemory = 256 * 1024;
    std::error_code unknown;
    const bool isSmall = std::filesystem::file_size(files::ToNative(path), unknown) <= kLargestInMemory;
    return isSmall ? ZipReader::OpenBytes(files::ReadBytes(path), path) : ZipReader::OpenFile(path);
}

}  // namespace

std::optional<AssetAddress> AssetAddress::Of(std::string_view reference,
                                             const std::function<bool(const std::string&)>& isKey) {
    const std::string path = ToLower(reference);
    for (std::size_t end = path.size(); end != path.npos && end > 0; end = path.rfind('/', end - 1)) {
        const std::string head = path.substr(0, end);
        std::string key = isKey(head) ? head : std::string(WithoutExtension(head));
        if (!isKey(key)) continue;
        if (end < path.size()) return AssetAddress{std::move(key), path.substr(end + 1)};
        return AssetAddress{key, std::string(LastNameOf(path.ends_with(kArchiveFolderSuffix) ? key : path))};
    }
    return std::nullopt;
}

ArchiveFiles::ArchiveFiles(std::vector<std::string> paths, AssetSource::Reader read)
    : paths_(std::move(paths)), read_(std::move(read)) {
    for (int file = 0; file < std::ssize(paths_); ++file) {
        const std::string path = ToLower(paths_[file]);
        for (std::string_view tail = path;; tail.remove_prefix(tail.find('/') + 1)) {
            byName_.emplace(tail, file);
            if (!ExtensionOf(tail).empty()) byName_.emplace(WithoutExtension(tail), file);
            if (!Contains(tail, "/")) break;
        }
    }
}

std::shared_ptr<ArchiveFiles> ArchiveFiles::Open(const std::string& path) {
    const ZipReader zip = OpenZip(path);
    std::vector<std::string> paths;
    for (const ZipEntry& entry : zip.Entries()) {
        if (!entry.name.ends_with('/')) paths.push_back(entry.name);
    }
    return std::make_shared<ArchiveFiles>(std::move(paths),
                                          [zip](const std::string& name) { return ReadEntry(zip, name); });
}

std::shared_ptr<ArchiveFiles> ArchiveFiles::OpenShipped(std::string_view key) {
    const bool isAndroid = Application::RunningPlatform() == Platform::Android;
    const std::string root = isAndroid ? Application::DataPath() + "!assets" : Application::StreamingPath();
    return Open(fmt::format("{}/{}", root, key));
}

std::shared_ptr<ArchiveFiles> ArchiveFiles::OfStock() {
    const std::string folder = fmt::format("{}/", kBuiltinKey);
    std::map<std::string, std::string_view> contents;
    for (const StockFile& file : StockFiles()) {
        if (file.path.starts_with(folder)) contents.emplace(file.path, file.content);
        if (file.path.ends_with(".shader")) contents.emplace(folder + std::string(file.path), file.content);
    }
    std::vector<std::string> paths;
    for (const auto& [path, content] : contents) paths.push_back(path);
    return std::make_shared<ArchiveFiles>(
        std::move(paths), [contents](const std::string& path) { return ToBytes(contents.at(path)); });
}

std::vector<int> ArchiveFiles::FilesNamed(std::string_view name) const {
    std::vector<int> files;
    for (auto [entry, end] = byName_.equal_range(name); entry != end; ++entry) files.push_back(entry->second);
    // "sword" means sword.png rather than old/sword.png.
    std::ranges::stable_sort(files, {}, [&](int file) { return std::ranges::count(paths_[file], '/'); });
    return files;
}

bool ArchiveFiles::Search(std::string_view name, const Choice& choose) {
    const auto offer = [&](const std::vector<int>& files, std::string_view part) {
        std::vector<Candidate> candidates;
        for (const int file : files) CollectOffers(file, part, candidates);
        return !candidates.empty() && choose(candidates);
    };
    if (name.empty() || name.ends_with('/')) return false;
    if (offer(FilesNamed(name), "")) return true;
    for (std::size_t slash = name.find('/'); slash != name.npos; slash = name.find('/', slash + 1)) {
        if (offer(FilesNamed(name.substr(0, slash)), name.substr(slash + 1))) return true;
    }
    for (int file = 0; file < std::ssize(paths_) && !Contains(name, "/"); ++file) {
        if (offer({file}, name)) return true;
    }
    return false;
}

/// An empty `part` stands for all.
void ArchiveFiles::CollectOffers(int file, std::string_view part, std::vector<Candidate>& candidates) {
    if (!part.empty() && AssetKind::Of(paths_[file]).structure == AssetKind::Simple) return;
    const auto outline = Outline(file);
    for (int i = 0; i < std::ssize(outline->offers); ++i) {
        const AssetOffer& offer = outline->offers[i];
        if (part.empty() || ToLower(offer.name) == part) candidates.push_back({file, i, offer.type});
    }
}

std::shared_ptr<const DecodedFile> ArchiveFiles::Decode(int file, bool needsBuilders) {
    std::unique_lock lock(mutex_);
    if (const auto known = decoded_.find(file); known != decoded_.end()) {
        const std::vector<AssetOffer>& offers = known->second->offers;
        if (!needsBuilders || offers.empty() || offers.front().build) return known->second;
    }
    // Two threads may decode one file, which is better than the main thread waiting for a worker.
    lock.unlock();
    const auto decoded = std::make_shared<const DecodedFile>(AssetSource::Decode(paths_[file], read_));
    lock.lock();
    return decoded_[file] = decoded;
}

void ArchiveFiles::Trim() {
    const std::lock_guard lock(mutex_);
    for (auto& [file, decoded] : decoded_) {
        DecodedFile outline{{}, decoded->references};
        for (const AssetOffer& offer : decoded->offers)
            outline.offers.push_back({offer.name, offer.type, {}});
        decoded = std::make_shared<const DecodedFile>(std::move(outline));
    }
}

}  // namespace Telvar::engine
