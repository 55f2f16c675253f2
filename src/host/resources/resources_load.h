#pragma once

#include <string>
#include <unordered_map>

#include "engine/assets/archive.h"
#include "host/utils/generic_singleton.h"

namespace Telvar {

/// The cache in front of the built-in resources, by exact path. It keeps them for the rest of the run.
class ResourcesLoad final : public GenericSingleton<ResourcesLoad> {
public:
    /// Where a resource is found. Equal keys are one resource.
    struct PackageInfo {
        std::string key;
        std::string resname;

        bool operator==(const PackageInfo& other) const { return key == other.key; }

        struct Hash {
            std::size_t operator()(const PackageInfo& info) const {
                return std::hash<std::string>()(info.key);
            }
        };
    };

    /// A loaded resource, with when it was last given out.
    template <class T>
    struct CacheItem {
        CacheItem(Ref<T> object, std::string path, int size);

        /// It was given out now.
        void UpdateTime();

        /// The newest use first.
        static bool Sort(const CacheItem& a, const CacheItem& b) { return a.lastUseTime > b.lastUseTime; }

        float lastUseTime;  ///< Real time.
        Ref<T> cachedObject;
        std::string key;
        int memorySize;
    };

    /// Gives nothing while a request for the path is still under way.
    static Ref<engine::Object> Load(const std::string& path, bool instantiate);

    /// Load collects the result. There is no request for a path that is cached.
    static Ref<engine::AssetRequest> LoadAsync(const std::string& path);

    static bool IsLoadedFinish(const std::string& path);

    /// Cached, or requested.
    static bool IsInCache(const std::string& path);

    /// Both the key and the name are the path.
    static PackageInfo ParsePackageInfo(const std::string& path) { return {path, path}; }

    /// Blocking, from the built-in resources. Their size is not known, so it is 0.
    static Ref<engine::Object> FuncGetResource(const PackageInfo& info, int& size);
    static Ref<engine::AssetRequest> FuncAsyncGetResource(const PackageInfo& info);

    /// What a finished request has loaded; nothing for no request.
    static Ref<engine::Object> FuncGetAsyncResource(const Ref<engine::AssetRequest>& request);

private:
    Ref<engine::Object> Fetch(const std::string& path);
    Ref<engine::Object> Keep(const PackageInfo& info, Ref<engine::Object> resource, int size);

    std::unordered_map<PackageInfo, CacheItem<engine::Object>, PackageInfo::Hash> mDicObjectsPool;
    std::unordered_map<PackageInfo, Ref<engine::AssetRequest>, PackageInfo::Hash> mDicAsyncObjectsPool;
};

}  // namespace Telvar
