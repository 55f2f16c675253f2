/*
 * Serves built-in resources by path from a cache, loading them at once or through a background
 * request. A path moves from the request map to the object map when Load finds its request done,
 * so a caller of LoadAsync has to call Load afterwards to collect the result. Failures are not
 * cached, and a later Load tries again.
 */
#include "host/resources/resources_load.h"

#include "base/error.h"
#include "base/log.h"
#include "engine/assets/builtin_resources.h"
#include "engine/scene/time.h"

namespace Telvar {

// The template members are defined in this source file, so code elsewhere that builds a CacheItem
// or calls UpdateTime finds no definition to instantiate.
template <class T>
ResourcesLoad::CacheItem<T>::CacheItem(Ref<T> object, std::string path, int size)
    : lastUseTime(engine::Time::RealTime()),
      cachedObject(std::move(object)),
      key(std::move(path)),
      memorySize(size) {}

template <class T>
void ResourcesLoad::CacheItem<T>::UpdateTime() {
    lastUseTime = engine::Time::RealTime();
}

Ref<engine::Object> ResourcesLoad::Load(const std::string& path, bool instantiate) {
    const Ref<engine::Object> resource = Instance().Fetch(path);
    // Without instantiate, callers share the cached object itself, and a change by one is seen by
    // the others.
    return resource && instantiate ? CloneObject(*resource) : resource;
}

Ref<engine::Object> ResourcesLoad::Fetch(const std::string& path) {
    const PackageInfo info = ParsePackageInfo(path);
    if (const auto cached = mDicObjectsPool.find(info);
        cached != mDicObjectsPool.end() && cached->second.cachedObject) {
        cached->second.UpdateTime();
        return cached->second.cachedObject;
    }

    const auto pending = mDicAsyncObjectsPool.find(info);
    // With neither a cached object nor a request, the resource is loaded here and the caller
    // waits.
    if (pending == mDicAsyncObjectsPool.end()) {
        int size = 0;
        Ref<engine::Object> resource = FuncGetResource(info, size);
        return Keep(info, std::move(resource), size);
    }
    // A request under way is not overtaken by a blocking load; the caller gets nothing and has to
    // ask again.
    if (!pending->second->IsDone()) return nullptr;
    Ref<engine::Object> resource = FuncGetAsyncResource(pending->second);
    // Erased only after the asset has been taken, since `pending` refers to this entry. It goes on
    // failure too, so the next Load takes the blocking path.
    mDicAsyncObjectsPool.erase(pending);
    if (!resource) Log::Error("找不到资源！：{}", path);
    return Keep(info, std::move(resource), 0);
}

Ref<engine::Object> ResourcesLoad::Keep(const PackageInfo& info, Ref<engine::Object> resource, int size) {
    if (resource) mDicObjectsPool.insert_or_assign(info, CacheItem(resource, info.key, size));
    return resource;
}

Ref<engine::AssetRequest> ResourcesLoad::LoadAsync(const std::string& path) {
    const PackageInfo info = ParsePackageInfo(path);
    // Null here means that the object is ready, not that loading failed.
    if (Instance().mDicObjectsPool.contains(info)) return nullptr;
    // The reference is to the map's own slot, so filling it stores the request, and later calls
    // for the same path share it.
    Ref<engine::AssetRequest>& request = Instance().mDicAsyncObjectsPool[info];
    if (!request) request = FuncAsyncGetResource(info);
    return request;
}

bool ResourcesLoad::IsLoadedFinish(const std::string& path) {
    const PackageInfo info = ParsePackageInfo(path);
    if (Instance().mDicObjectsPool.contains(info)) return true;
    const auto pending = Instance().mDicAsyncObjectsPool.find(info);
    // Done does not mean found: a request that ended without an asset counts as finished too.
    return pending != Instance().mDicAsyncObjectsPool.end() && pending->second->IsDone();
}

bool ResourcesLoad::IsInCache(const std::string& path) {
    const PackageInfo info = ParsePackageInfo(path);
    return Instance().mDicObjectsPool.contains(info) || Instance().mDicAsyncObjectsPool.contains(info);
}

Ref<engine::Object> ResourcesLoad::FuncGetResource(const PackageInfo& info, int& size) {
    size = 0;
    try {
        return engine::BuiltinResources::Load(info.key);
    } catch (const Error& error) {
        // An Error ends here as a log entry and a null result; exceptions of other types pass on
        // to the caller of Load.
        Log::Error(error.what());
        return nullptr;
    }
}

Ref<engine::AssetRequest> ResourcesLoad::FuncAsyncGetResource(const PackageInfo& info) {
    return engine::BuiltinResources::LoadAsync(info.key);
}

Ref<engine::Object> ResourcesLoad::FuncGetAsyncResource(const Ref<engine::AssetRequest>& request) {
    return request ? request->Asset() : nullptr;
}

}  // namespace Telvar
