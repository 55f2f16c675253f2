#pragma once

#include <string>
#include <unordered_map>

#include "engine/assets/archive.h"
#include "host/utils/generic_singleton.h"

namespace Telvar {

/// The cache in front of the built-in resources, by exact path. It keeps them for the rest of the run.
class ResourcesLoad final : public GenericSingleton<ResourcesLoad> {
public:
    /// Gives nothing while a request for the path is still under way.
    static Ref<engine::Object> Load(const std::string& path, bool instantiate);

    /// Load collects the result. There is no request for a path that is cached.
    static Ref<engine::AssetRequest> LoadAsync(const std::string& path);

    static bool IsLoadedFinish(const std::string& path);

    /// Cached, or requested.
    static bool IsInCache(const std::string& path);

private:
    Ref<engine::Object> Fetch(const std::string& path);

    std::unordered_map<std::string, Ref<engine::Object>> mDicObjectsPool;
    std::unordered_map<std::string, Ref<engine::AssetRequest>> mDicAsyncObjectsPool;
};

}  // namespace Telvar
