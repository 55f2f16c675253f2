/*
 * Ties one loaded archive to the facts that decide how long it is kept: its kind, its count and
 * its last use. InitData mounts the archive under its key and fills the record, the load methods
 * then read assets from it, and Destroy unloads it and returns the record to its defaults. Loading
 * before InitData or after Destroy finds no archive, which is logged and answered with an empty
 * result.
 */
#include "host/resources/g_asset_bundle.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "host/resources/load_settings.h"
#include "host/resources/resource_mgr.h"

namespace Telvar {

GAssetType AssetTypeOf(std::string_view key) {
    static constexpr std::pair<std::string_view, GAssetType> kPrefixes[] = {
        {"art/uiassets/atlas", GAssetType::Atlas},
        {"font/", GAssetType::Font},
        {"art/shader/", GAssetType::Shader},
        {"library/postprocesseffect", GAssetType::Shader},
    };
    // The first matching prefix wins, and case counts: "font/a" gives Font, "Font/a" gives None.
    for (const auto& [prefix, type] : kPrefixes) {
        if (key.starts_with(prefix)) return type;
    }
    return GAssetType::None;
}

void GAssetBundle::InitData(std::string key, Ref<engine::Archive> archive, bool main) {
    // Mounting and finding the type both read the key, so they must come before it is moved into
    // mFileName.
    archive->Mount(key);
    mAssetType = AssetTypeOf(key);
    mFileName = std::move(key);
    mAssetBundle = std::move(archive);
    mMainAsset = main;
    mRefCount = 1;
    MarkUsed();
}

void GAssetBundle::Destroy() {
    ABLogger::Log(ABLogger::Low, "==== Destroy file:{}", mFileName);
    // The reset drops this record's reference, so the archive has to be unloaded first. A second
    // call finds no archive and only resets again.
    if (mAssetBundle) mAssetBundle->Unload();
    *this = {};
}

Variant GAssetBundle::LoadAsset(const std::string& name, const Type* type) const {
    if (!mAssetBundle) {
        Log::Warning("LoadAsset 失败, ab文件不存在: FileName = {}--assetName = {}", mFileName, name);
        return {};
    }
    ABLogger::Log(ABLogger::Low, "LoadAsset: FileName = {}--assetName = {}", mFileName, name);
    // The name and type play no part for scenes. front() needs the list of paths not to be empty.
    if (IsStreamedScene()) return mAssetBundle->ScenePaths().front();
    try {
        const Ref<engine::Object> asset =
            ABLogger::Time("#### AssetBundle.LoadAsset ", mFileName, name, uLoadAssetDefine::LOG_LOAD_TIME,
                           [&] { return mAssetBundle->LoadAsset(name, type); });
        if (!asset) Log::Warning("LoadAsset 失败: FileName = {}--assetName = {}", mFileName, name);
        return asset;
    } catch (const std::exception& error) {
        Log::Error("loadasset error:{}, asset:{}", mFileName, name);
        Log::Error(error.what());
        return {};
    }
}

Ref<engine::AssetRequest> GAssetBundle::LoadAssetAsync(const std::string& name, const Type* type) const {
    if (!mAssetBundle) {
        Log::Warning("LoadAssetAsync 失败, ab文件不存在: FileName = {}--assetName = {}", mFileName, name);
        return nullptr;
    }
    ABLogger::Log(ABLogger::Low, "LoadAssetAsync: FileName = {}--assetName = {}", mFileName, name);
    // Null without a warning: for scenes this is the expected answer, not a failure.
    if (IsStreamedScene()) return nullptr;
    Ref<engine::AssetRequest> request = mAssetBundle->LoadAssetAsync(name, type);
    if (!request) Log::Warning("LoadAssetAsync 失败: FileName = {}--assetName = {}", mFileName, name);
    return request;
}

bool GAssetBundle::CheckDependIsDone(const ResourceMgr& manager) {
    // An empty list counts as done. The stored result is a snapshot, which does not change when a
    // dependency goes later.
    mDependDone = std::ranges::all_of(manager.DependenciesOf(mFileName),
                                      [&](const std::string& key) { return manager.IsExist(key); });
    return mDependDone;
}

void GAssetBundle::MarkUsed() {
    mUseTime = engine::Time::RealTime();
}

}  // namespace Telvar
