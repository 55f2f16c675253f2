#include "engine/assets/asset_kind.h"
#include "engine/scene/tree_builder.h"

namespace Telvar::engine {
namespace {

void DecodeTemplate(AssetSource& source) {
    source.Offer<SceneObject>([document = source.Json()](AssetLinks& links) {
        return TreeBuilder::ReadTemplate(
            document,
            [&](std::string_view reference, const Type& type) { return links.Find(reference, type); },
            [&](SceneObject& root) { links.Announce(root); });
    });
}

/// A scene is no asset, but its archive depends on what it refers to.
void DecodeScene(AssetSource& source) {
    source.Json();
}

const RegisterAssetKind kTemplates({".prefab"}, DecodeTemplate);
const RegisterAssetKind kScenes({".scene"}, DecodeScene);

}  // namespace
}  // namespace Telvar::engine
