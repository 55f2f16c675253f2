#include "engine/assets/archive_manifest.h"

#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/assets/asset_kind.h"

namespace Telvar::engine {
namespace {

// Not through JsonNode: keeping the order of many thousands of members makes its parsing quadratic.
void DecodeManifest(AssetSource& source) {
    source.Offer<ArchiveManifest>(
        [table = nlohmann::json::parse(source.Text()).get<ArchiveManifest::Table>()](AssetLinks&) {
            return MakeRef<ArchiveManifest>(table);
        });
}

const RegisterAssetKind kManifests({ArchiveManifest::kExtension}, DecodeManifest, AssetKind::Simple);

}  // namespace

std::string ArchiveManifest::Write(const Table& direct) {
    return nlohmann::json(direct).dump(1);
}

const ArchiveManifest::Keys& ArchiveManifest::AllDependencies(const std::string& key) const {
    static const Keys kNone;
    if (const auto known = all_.find(key); known != all_.end()) return known->second;
    if (!Lists(key)) return kNone;

    Keys reached{key};
    std::unordered_set<std::string> seen{key};
    for (std::size_t i = 0; i < reached.size(); ++i) {
        const auto row = direct_.find(reached[i]);
        for (const std::string& next : row == direct_.end() ? kNone : row->second) {
            if (seen.insert(next).second) reached.push_back(next);
        }
    }
    return all_[key] = Keys(reached.begin() + 1, reached.end());
}

}  // namespace Telvar::engine
