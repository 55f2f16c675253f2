#include "host/bindings/resource_wraps.h"

#include "engine/assets/builtin_resources.h"
#include "engine/assets/text_asset.h"
#include "host/resources/asset_bundle_loader.h"
#include "host/resources/load_settings.h"
#include "host/resources/object_factory.h"
#include "host/resources/pre_load_asset_mgr.h"
#include "host/resources/resource_mgr.h"
#include "host/world/scene_logic.h"
#include "script/binding.h"

namespace Telvar {

using namespace engine;
using Name = std::string_view;

void Engine_TextAssetWrap::Register(script::State& state) {
    state.Class<TextAsset, Object>()
        .Property("text", [](const TextAsset& self) { return std::string(self.Text()); })
        .Property("bytes", &TextAsset::Content);
}

void Engine_AssetRequestWrap::Register(script::State& state) {
    state.Class<AssetRequest, AsyncOperation>().Property("asset", &AssetRequest::Asset);
}

void Engine_ResourcesWrap::Register(script::State& state) {
    state.StaticClass("Resources")
        .Static("Load", [](Name path, const Type* type) { return BuiltinResources::Load(path, type); },
                {Variant()})
        .Static("LoadAsync", &BuiltinResources::LoadAsync, {Variant()})
        .Static("FreeUnusedAssets", &Archive::FreeUnusedAssets);
}

void ResourceMgrWrap::Register(script::State& state) {
    // The last parameter of Load and LoadImme is the can-unload flag, which has no effect.
    const auto load = [](Name archive, Name assetName, const Type* type, LoadCallback callback,
                         Ref<script::Function> luaFun, Variant arg, bool) {
        ResourceMgr::Load(archive, assetName, type, {std::move(callback), std::move(luaFun), std::move(arg)});
    };
    const auto loadImme = [](Name archive, Name assetName, const Type* type, bool) {
        return ResourceMgr::LoadImme(archive, assetName, type);
    };
    state.Class<ResourceMgr>()
        .Constructor<>()
        .StaticProperty("Instance", &ResourceMgr::Instance)
        .Property("taskCount", &ResourceMgr::taskCount)
        .Method("Init", &ResourceMgr::Init)
        .Method("Restart", &ResourceMgr::Restart)
        .Method("Update", &ResourceMgr::Update)
        .Static("Load", load, {true})
        .Static("LoadImme", loadImme, {true})
        .Method("GetObject", &ResourceMgr::GetObject)
        .Method("GetObjectAsync", &ResourceMgr::GetObjectAsync)
        .Method("CheckIsDoneAll", &ResourceMgr::CheckIsDoneAll)
        .Method("OnLoadABFinish", &ResourceMgr::OnLoadABFinish)
        .Method("AddCacheObjectAndUnloadAsset", &ResourceMgr::AddCacheObjectAndUnloadAsset)
        .Method("GetCacheObject", &ResourceMgr::GetCacheObject)
        .Method("RemoveCacheObject", &ResourceMgr::RemoveCacheObject)
        .Method("ClearCacheObjects", &ResourceMgr::ClearCacheObjects)
        .Method("GetDependFileArray", &ResourceMgr::GetDependFileArray)
        .Method("GetDependFileList",
                [](const ResourceMgr& self, const std::string& key) {
                    return MakeRef<List<std::string>>(self.DependenciesOf(key));
                })
        .Method("IsDependFile", &ResourceMgr::IsDependFile)
        .Method("FindAssetBundle", &ResourceMgr::FindAssetBundle)
        .Method("IsExist", &ResourceMgr::IsExist)
        .Method("GetLogInfo", &ResourceMgr::GetLogInfo)
        .Method("printLog", &ResourceMgr::printLog)
        .Method("AddSaveRes", &ResourceMgr::AddSaveRes)
        .Method("AddSaveResAndDepend", &ResourceMgr::AddSaveResAndDepend)
        .Method("ClearSaveRes", &ResourceMgr::ClearSaveRes)
        .Method("UpdateFileRefCount", &ResourceMgr::UpdateFileRefCount)
        .Method("UpdateRefCountAndDepend", &ResourceMgr::UpdateRefCountAndDepend)
        .Method("ResetFileRefCount", &ResourceMgr::ResetFileRefCount)
        .Method("AddMemRes", &ResourceMgr::AddMemRes)
        .Method("UnloadResAndDepend", &ResourceMgr::UnloadResAndDepend)
        .Method("UnloadAssetBundle", &ResourceMgr::UnloadAssetBundle)
        .Method("UnloadAll", &ResourceMgr::UnloadAll);
}

void SceneLogicWrap::Register(script::State& state) {
    state.Class<SceneLogic, Behaviour>()
        .StaticProperty("Instance", &SceneLogic::Instance)
        .Method("RegisterLoadFinishAction", &SceneLogic::RegisterLoadFinishAction);
}

void ObjectFactoryWrap::Register(script::State& state) {
    state.Class<ObjectFactory>()
        .Constructor<>()
        .StaticProperty("Instance", &ObjectFactory::Instance)
        .Method("Init", &ObjectFactory::Init)
        .Method("Restart", &ObjectFactory::Restart)
        .Method("DestroyAll", &ObjectFactory::DestroyAll)
        .Method("CreateObject", &ObjectFactory::CreateObject)
        .Method("DestroyObject", &ObjectFactory::DestroyObject)
        .Method("Update", &ObjectFactory::Update);
}

void uPreLoadAssetWrap::Register(script::State& state) {
    using M = PreLoadAssetMgr;
    state.StaticClass("uPreLoadAsset")
        .Static("AddPreLoadAssetFileName",
                [](const std::string& archive, bool mayUnload) {
                    return M::Instance().AddPreLoadAssetFileName(archive, mayUnload);
                })
        /// Adds the archive to the map's list; without `mayUnload` it is also kept.
        .Static("AddMapLoadAssetFileName",
                [](const std::string& archive, bool mayUnload) {
                    return M::Instance().AddMapLoadAssetFileName(archive, mayUnload);
                })
        .Static(
            "AddSaveLoadAssetFileAndDepend",
            [](const std::string& archive) { return M::Instance().AddSaveLoadAssetFileAndDepend(archive); })
        /// Keeps the archive, by its lower-cased name.
        .Static("AddSaveLoadAssetFileName",
                [](const std::string& archive) { return M::Instance().AddSaveLoadAssetFileName(archive); })
        .Static("ClearAssetFileList", [] { M::Instance().ClearAssetFileList(); })
        .Static("StartPreLoadAssets", [] { M::Instance().StartPreLoadAssets(); })
        /// Stops the preloading where it is.
        .Static("StopPreLoadAssets", [] { M::Instance().StopPreLoadAssets(); })
        .Static("GetMapLoadAssets", [] { return M::Instance().GetMapLoadAssets(); })
        .Static("CheckPreLoadAssets", &uPreLoadAsset::CheckPreLoadAssets)
        .Variable("funCheckPreLoadAssets", &uPreLoadAsset::funCheckPreLoadAssets);
}

void uLoadAssetDefineWrap::Register(script::State& state) {
    using D = uLoadAssetDefine;
    state.StaticClass("uLoadAssetDefine")
        .Variable("MAX_AB_TASK", &D::MAX_AB_TASK)
        .Variable("MAX_ASSET_TASK", &D::MAX_ASSET_TASK)
        .Variable("CREATE_AB_ASYNC", &D::CREATE_AB_ASYNC)
        .Variable("LOAD_ASSET_ASYNC", &D::LOAD_ASSET_ASYNC)
        .Variable("LOAD_CHECK_EXIST", &D::LOAD_CHECK_EXIST)
        .Variable("LOAD_CHECK_EXIST_ASYNC", &D::LOAD_CHECK_EXIST_ASYNC)
        .Variable("LOAD_CACHE_ASSET", &D::LOAD_CACHE_ASSET)
        .Variable("LOAD_FINISH_UNLOAD", &D::LOAD_FINISH_UNLOAD)
        .Variable("CALL_UnloadUnused", &D::CALL_UnloadUnused)
        .Variable("UNLOADUNUSED_VALUE", &D::UNLOADUNUSED_VALUE)
        .Variable("CHECK_UNLOAD_TIME", &D::CHECK_UNLOAD_TIME)
        .Variable("BUNDLE_EXIST_TIME", &D::BUNDLE_EXIST_TIME)
        .Variable("CHECK_MAIN_UNLOAD", &D::CHECK_MAIN_UNLOAD)
        .Variable("LOG_LOAD_LEVEL", &D::LOG_LOAD_LEVEL)
        .Variable("LOG_LOAD_TIME", &D::LOG_LOAD_TIME)
        .Variable("LOG_INSTANTIATE_TIME", &D::LOG_INSTANTIATE_TIME)
        .Variable("IS_LOADING_SCENE", &D::IS_LOADING_SCENE)
        .Variable("ASSETBUNDLE_EXT", &D::ASSETBUNDLE_EXT);
}

void Telvar_AssetBundleLoaderWrap::Register(script::State& state) {
    using L = AssetBundleLoader;
    state.Class<L>()
        .Constructor<>()
        .Static("LuaLoad", &L::LuaLoad)
        /// Loads without blocking, and calls back exactly once with (asset or none, `arg`).
        .Static("Load",
                [](Name archive, LoadCallback callback, Variant arg) { L::Load(archive, callback, arg); })
        /// Loads without blocking, and calls back exactly once with (asset or none, `arg`).
        .Static("Load", [](Name archive, Name name, const Type* type, LoadCallback callback,
                           Variant arg) { L::Load(archive, name, type, callback, arg); })
        .Static("LoadAsset", &L::LoadAsset)
        .Static("LuaDown", &L::DownAsset)
        /// Loads, blocking, and logs a failure. With `copy` the result belongs to the caller, else it is
        /// shared.
        .Static("Down",
                [](Name archive, const Type* type, bool copy) { return L::Down(archive, type, copy); },
                {false})
        .Static("Down", &L::DownAsset, {false})  ///< As the other Down, of the asset of that name.
        .Static("DownAsset", &L::DownAsset)
        .Static("ResourcesLoadAsset", &L::ResourcesLoadAsset)
        .Static("UIAssetLoad", &L::UIAssetLoad);
}

}  // namespace Telvar
