#pragma once

#include <string>

#include "base/variant.h"
#include "engine/assets/archive.h"

namespace Telvar {

class ResourceMgr;

enum class GAssetType { None, Atlas, Font, Shader };

/// By the key's prefix.
GAssetType AssetTypeOf(std::string_view key);

/// The manager's record of a loaded archive. After the archive has been unloaded, a record that is still
/// held names no archive.
class GAssetBundle final : public RefCounted {
public:
    void InitData(std::string key, Ref<engine::Archive> archive, bool main);

    /// Unloads the archive, whose loaded assets stay, and resets the record.
    void Destroy();

    /// Both log their failures. An archive of scenes gives its first scene's path, but no request.
    Variant LoadAsset(const std::string& name, const Type* type) const;
    Ref<engine::AssetRequest> LoadAssetAsync(const std::string& name, const Type* type) const;

    bool CheckDependIsDone(const ResourceMgr& manager);
    void MarkUsed();

    bool IsAtlas() const { return mAssetType == GAssetType::Atlas; }
    bool IsFont() const { return mAssetType == GAssetType::Font; }
    bool IsShader() const { return mAssetType == GAssetType::Shader; }
    bool IsStreamedScene() const { return mAssetBundle && mAssetBundle->IsStreamedScene(); }

    std::string mFileName;
    Ref<engine::Archive> mAssetBundle;
    GAssetType mAssetType = GAssetType::None;
    bool mMainAsset = false;   ///< It has been asked for itself, not only as a dependency.
    bool mDependDone = false;  ///< All its dependencies were loaded at the last check.
    int mRefCount = 0;         ///< The scripts' count. Above 1 it keeps the archive.
    float mUseTime = 0;        ///< Real time.
    bool mCanUnload = true;    ///< False while pinned.
};

}  // namespace Telvar
