#include "host/resources/resources_load.h"

#include "base/error.h"
#include "base/log.h"
#include "engine/assets/builtin_resources.h"

namespace Telvar {
namespace {

Ref<engine::Object> FuncGetResource(const std::string& path) {
    try {
        return engine::BuiltinResources::Load(path);
    } catch (const Error& error) {
        Log::Error(error.what());
        return nullptr;
    }
}

}  // namespace

Ref<engine::Object> ResourcesLoad::Load(const std::string& path, bool instantiate) {
    const Ref<engine::Object> resource = Instance().Fetch(path);
    return resource && instantiate ? CloneObject(*resource) : resource;
}

Ref<engine::Object> ResourcesLoad::Fetch(const std::string& path) {
    const auto cached = mDicObjectsPool.find(path);
    if (cached != mDicObjectsPool.end() && cached->second) return cached->second;

    Ref<engine::Object> resource;
    if (const auto pending = mDicAsyncObjectsPool.find(path); pending == mDicAsyncObjectsPool.end()) {
        resource = FuncGetResource(path);
    } else if (pending->second->IsDone()) {
        resource = pending->second->Asset();
        mDicAsyncObjectsPool.erase(pending);
        if (!resource) Log::Error("找不到资源！：{}", path);
    }
    if (resource) mDicObjectsPool[path] = resource;
    return resource;
}

Ref<engine::AssetRequest> ResourcesLoad::LoadAsync(const std::string& path) {
    if (Instance().mDicObjectsPool.contains(path)) return nullptr;
    Ref<engine::AssetRequest>& request = Instance().mDicAsyncObjectsPool[path];
    if (!request) request = engine::BuiltinResources::LoadAsync(path);
    return request;
}

bool ResourcesLoad::IsLoadedFinish(const std::string& path) {
    if (Instance().mDicObjectsPool.contains(path)) return true;
    const auto pending = Instance().mDicAsyncObjectsPool.find(path);
    return pending != Instance().mDicAsyncObjectsPool.end() && pending->second->IsDone();
}

bool ResourcesLoad::IsInCache(const std::string& path) {
    return Instance().mDicObjectsPool.contains(path) || Instance().mDicAsyncObjectsPool.contains(path);
}

}  // namespace Telvar
