#include "host/resources/asset_bundle_loader.h"

#include "base/files.h"
#include "host/core/game_world.h"
#include "host/resources/load_settings.h"
#include "host/resources/resource_mgr.h"
#include "host/resources/resources_load.h"

namespace Telvar {
namespace {

using Asset = AssetBundleLoader::Asset;

Asset LoadShared(std::string_view archive, std::string_view assetName, const Type* type) {
    if (GameWorld::USE_ASSET_BUNDLE()) {
        return ResourceMgr::LoadImme(archive, assetName, type).Object<engine::Object>();
    }
    return type ? AssetBundleLoader::ResourcesLoadAsset(assetName, type)
                : ResourcesLoad::Load(std::string(archive), false);
}

}  // namespace

void AssetBundleLoader::LoadAsset(Name archive, Name assetName, const Type* type, LoadCallback callback,
                                  Ref<script::Function> luaFun, Variant arg) {
    LoadCallbacks callbacks{std::move(callback), std::move(luaFun), std::move(arg)};
    if (GameWorld::USE_ASSET_BUNDLE()) {
        ResourceMgr::Load(archive, assetName, type, std::move(callbacks));
    } else {
        callbacks.DoCallBack(ResourcesLoadAsset(assetName, type));
    }
}

void AssetBundleLoader::LuaLoad(Name archive, Name assetName, const Type* type, Ref<script::Function> luaFun,
                                Variant arg) {
    LoadAsset(archive, assetName, type, nullptr, std::move(luaFun), std::move(arg));
}

void AssetBundleLoader::Load(Name archive, LoadCallback callback, Variant arg) {
    Load(archive, "", nullptr, std::move(callback), std::move(arg));
}

void AssetBundleLoader::Load(Name archive, Name assetName, const Type* type, LoadCallback callback,
                             Variant arg) {
    LoadAsset(archive, assetName, type, std::move(callback), nullptr, std::move(arg));
}

Asset AssetBundleLoader::DownAsset(Name archive, Name assetName, const Type* type, bool instantiate) {
    const Asset asset = LoadShared(archive, assetName, type);
    if (!asset) {
        Log::Warning("加载资源出错了,{}--assetName = {}", archive, assetName);
        return nullptr;
    }
    if (!instantiate) return asset;
    return ABLogger::Time("++++ ABLoader Instantiate", archive, assetName,
                          uLoadAssetDefine::LOG_INSTANTIATE_TIME, [&] { return CloneObject(*asset); });
}

Asset AssetBundleLoader::Down(Name archive, const Type* type, bool instantiate) {
    return DownAsset(archive, "", type, instantiate);
}

Asset AssetBundleLoader::Down(Name archive, Name assetName, const Type* type, bool instantiate) {
    return DownAsset(archive, assetName, type, instantiate);
}

Asset AssetBundleLoader::ResourcesLoadAsset(Name, const Type*) {
    Log::Error(
        "Error!!! ResourcesLoadAssrt be use in Editor, is't Editor environment please use assetbundle load "
        "assrt!");
    return nullptr;
}

Bytes AssetBundleLoader::loadLanTextureData(std::string_view path) {
    return files::ReadBytes(path);
}

}  // namespace Telvar
