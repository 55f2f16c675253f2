#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/object.h"

namespace Telvar::engine {

/// Which archives each archive needs.
class ArchiveManifest final : public Object {
public:
    using Keys = std::vector<std::string>;

    /// From each key to those that its files refer to.
    using Table = std::map<std::string, Keys>;

    /// Where it is found.
    static constexpr char kArchiveKey[] = "assetbundle";
    static constexpr char kAssetName[] = "AssetBundleManifest";
    static constexpr char kExtension[] = ".manifest";

    explicit ArchiveManifest(Table direct) : direct_(std::move(direct)) {}

    /// The content of its file.
    static std::string Write(const Table& direct);

    bool Lists(const std::string& key) const { return direct_.contains(key); }

    /// Direct and indirect ones, the nearest first, and never the key itself. The list lives as long as the
    /// manifest.
    const Keys& AllDependencies(const std::string& key) const;

private:
    Table direct_;
    mutable std::unordered_map<std::string, Keys> all_;
};

}  // namespace Telvar::engine
