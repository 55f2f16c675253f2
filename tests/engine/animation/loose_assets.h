/*
 * Lets tests decode one asset file from memory and build what it offers. Decode keeps the text in
 * files and replaces the current file; Sibling then builds an offer on the first request and hands
 * out the same object until the next Decode.
 */
#pragma once

#include <map>

#include "base/error.h"
#include "engine/assets/asset_kind.h"

namespace Telvar::test {

/// Builds the assets of one file without an archive. What the file refers to is taken from `others`.
class LooseAssets final : public engine::AssetLinks {
public:
    using AssetLinks::Sibling;

    std::map<std::string, Ref<engine::Object>, std::less<>> others;
    std::map<std::string, std::string> files;

    void Decode(const std::string& path, std::string content) {
        files[path] = std::move(content);
        // The keys of built_ point into the offers of file_, so they must go before file_ is
        // replaced.
        built_.clear();
        file_ = engine::AssetSource::Decode(path, [this](const std::string& name) {
            if (!files.contains(name)) throw IoError("there is no {}", name);
            return ToBytes(files[name]);
        });
    }

    Ref<engine::Object> Sibling(std::string_view name, const Type& type) override {
        for (const engine::AssetOffer& offer : file_.offers) {
            // The type has to match the offer's own; asking by a base type finds nothing.
            if (offer.name != name || *offer.type != type) continue;
            if (!built_.contains(&offer)) {
                const Ref<engine::Object> asset = offer.build(*this);
                if (!name.empty()) asset->SetName(offer.name);
                built_[&offer] = asset;
            }
            return built_[&offer];
        }
        throw ArgumentError("no {} is named \"{}\"", type.Name(), name);
    }

private:
    Ref<engine::Object> Find(std::string_view reference, const Type&) override {
        // An unknown reference throws std::out_of_range.
        return others.at(std::string(reference));
    }
    Ref<engine::Object> Resolve(const JsonNode& node, const Type& type) override {
        return Find(node["asset"].AsText(), type);
    }
    void Announce(engine::Object&) override {}

    engine::DecodedFile file_;
    std::map<const engine::AssetOffer*, Ref<engine::Object>> built_;
};

}  // namespace Telvar::test
