/*
 * Frees a built asset once the reference counts across its tree equal those taken at construction,
 * and keeps abandoned templates on a list until they do.
 */
#include "engine/assets/kept_asset.h"

#include "engine/scene/scene_object.h"

namespace Telvar::engine {
namespace {

struct Abandoned : std::vector<KeptAsset> {};

}  // namespace

KeptAsset::KeptAsset(Ref<Object> asset, bool isSoleHolder) : asset_(std::move(asset)) {
    // Taken when asset_ already holds it, so this reference is included. Left empty otherwise,
    // which matches no asset's counts.
    if (isSoleHolder) restingCounts_ = Counts();
}

std::vector<int> KeptAsset::Counts() const {
    auto* root = dynamic_cast<SceneObject*>(asset_.Get());
    if (!root) return {asset_->ReferenceCount()};
    std::vector<int> counts;
    for (const Ref<SceneObject>& object : root->Subtree()) {
        counts.push_back(object->ReferenceCount());
        for (const Ref<Component>& part : object->Components()) counts.push_back(part->ReferenceCount());
    }
    return counts;
}

bool KeptAsset::FreeIfUnused() {
    if (!asset_.Get() || (asset_ && Counts() != restingCounts_)) return false;
    DestroyNow(std::exchange(asset_, nullptr).As<SceneObject>());
    return true;
}

void KeptAsset::Abandon() {
    if (!FreeIfUnused() && asset_.As<SceneObject>()) Immortal<Abandoned>().push_back(std::move(*this));
    asset_ = nullptr;
}

bool KeptAsset::FreeAbandoned() {
    for (KeptAsset& kept : Immortal<Abandoned>()) kept.FreeIfUnused();
    // A template freed late in the pass may have held an earlier one, so true means that another
    // call may free more.
    return std::erase_if(Immortal<Abandoned>(), [](const KeptAsset& kept) { return !kept.asset_.Get(); }) > 0;
}

}  // namespace Telvar::engine
