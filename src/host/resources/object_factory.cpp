/*
 * Lends out scene instances by lower-cased archive path and takes them back for reuse.
 * CreateObject gives an idle instance, copies one that is lent out, or loads the template and
 * clones it; DestroyObject puts an instance into its path's list or destroys it. A list holds
 * lent-out instances beside idle ones, and which is which is read from the scene, not stored. Each
 * hand-out records how many instances were in use, and Update later cuts the lists to that number.
 */
#include "host/resources/object_factory.h"

#include <algorithm>

#include "base/error.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/scene/time.h"
#include "host/core/donot_destory.h"
#include "host/resources/asset_bundle_loader.h"

namespace Telvar {
namespace {

using engine::SceneObject;

constexpr float kShrinkEvery = 60;
constexpr float kRecentFor = 60;      // A path used within this time is hard to evict.
constexpr float kDemandFades = 180;   // After this, a request may lower what is needed.
constexpr float kDemandIsGone = 300;  // After this, one instance is enough.

float SecondsSince(float time) {
    return engine::Time::RealTime() - time;
}

/// Other effects are loaded for each request.
bool IsReusableEffect(std::string_view path) {
    return path.starts_with("prefab/effect/character") || path.starts_with("prefab/ui/flytext/");
}

// The loaded object serves only as a template: the caller gets a clone, which the pool does not
// know of until it comes back through DestroyObject.
void LoadAndClone(const std::string& path, ObjectFactory::CreateFunction createFunction, Variant arg) {
    const auto loaded = [createFunction = std::move(createFunction)](const Variant& asset,
                                                                     const Variant& given) {
        if (asset.IsNone()) return;
        const Ref<SceneObject> original = asset.Object<SceneObject>();
        if (!original) return Log::Info("加载对象失败");
        createFunction(Clone(*original), given);
    };
    AssetBundleLoader::Load(path, loaded, std::move(arg));
}

}  // namespace

ObjectFactory::ObjectCache::ObjectCache() : startTime(engine::Time::RealTime()), lastTime(startTime) {}

// The recorded need rises at once but falls only after a pause of 180 seconds. With maxUseNum at
// 3, a request that needs 1 leaves it at 3 after 20 seconds and sets it to 1 after 200. The pause
// is measured before lastTime is renewed.
void ObjectFactory::ObjectCache::Use(int needed) {
    if (needed > maxUseNum || SecondsSince(lastTime) >= kDemandFades) maxUseNum = needed;
    lastTime = engine::Time::RealTime();
    ++useTimes;
}

// Hand-outs per second over the entry's life, plus 10 for a recent one. With useTimes at 30 after
// 60 seconds the rate is 0.5, so the weight is 10.5 if the path was just used. The floor of one
// second keeps a new entry from being divided by almost nothing.
float ObjectFactory::ObjectCache::Weight() const {
    return useTimes / std::max(1.0f, SecondsSince(startTime)) +
           (SecondsSince(lastTime) <= kRecentFor ? 10 : 0);
}

// Cuts from the back, because GetObject searches from the front and so prefers the first
// instances.
void ObjectFactory::ObjectCache::DestroyAfter(std::size_t kept) {
    for (; objs.size() > kept; objs.pop_back()) Destroy(objs.back());
}

// An inactive instance counts as idle wherever it hangs. An active one is idle only under the pool
// object, and without a pool object activity alone decides.
bool ObjectFactory::Kind::IsLentOut(const SceneObject& instance) const {
    return instance.IsActive() && (!m_objPool || instance.Parent() != m_objPool.Get());
}

/// An idle instance, or else one that is lent out, to be copied.
Ref<SceneObject> ObjectFactory::Kind::GetObject(const std::string& path) {
    const auto entry = m_objects.find(path);
    if (entry == m_objects.end()) return nullptr;
    ObjectCache& cache = entry->second;
    // Emptied references go first, because the search below dereferences each entry.
    std::erase_if(cache.objs, [](const Ref<SceneObject>& instance) { return !instance; });
    if (cache.objs.empty()) {
        m_objects.erase(entry);
        return nullptr;
    }
    const auto idle = std::ranges::find_if(cache.objs, [&](const auto& one) { return !IsLentOut(*one); });
    const bool allLentOut = idle == cache.objs.end();
    // An idle instance at index 2 means that the two before it are lent out, so this request
    // brings the need to 3.
    cache.Use(allLentOut ? 2 : static_cast<int>(idle - cache.objs.begin()) + 1);
    return allLentOut ? cache.objs.front() : *idle;
}

// False tells DestroyObject to destroy the instance. An instance that is already listed gives true
// without a second entry, which is the usual way back for one that was lent out.
bool ObjectFactory::Kind::AddObject(const std::string& path, const Ref<SceneObject>& instance) {
    if (GetCacheType(path) == CacheType::VFX && !IsReusableEffect(path)) return false;
    // Room is made before the new entry is added, so the map does not grow past m_maxNumber.
    if (!m_objects.contains(path) && m_objects.size() >= m_maxNumber) EvictLightest();
    std::vector<Ref<SceneObject>>& listed = m_objects[path].objs;
    if (std::ranges::count(listed, instance) > 0) return true;
    if (listed.size() >= m_objCacheNum) return false;
    listed.push_back(instance);
    return true;
}

/// A quarter at once, so that this does not run for every new path.
void ObjectFactory::Kind::EvictLightest() {
    std::vector<std::pair<float, std::string>> cacheList;
    for (const auto& [path, cache] : m_objects) cacheList.emplace_back(cache.Weight(), path);
    std::ranges::sort(cacheList);
    cacheList.resize(m_maxNumber / 4);
    for (const auto& [weight, path] : cacheList) m_objects.extract(path).mapped().DestroyAfter(0);
}

ObjectFactory::ObjectFactory() : shrinkTime(engine::Time::RealTime()) {}

void ObjectFactory::Init() {
    Ref<SceneObject> root;
    for (Kind& kind : kinds_) {
        if (kind.m_objPool) continue;
        if (!root) {
            root = SceneObject::Create("objPool");
            root->AddComponent<DonotDestory>();
        }
        kind.m_objPool = SceneObject::Create(kind.name, root.Get());
    }
}

// Prefixes are compared by case, so the path must already be in lower case.
ObjectFactory::CacheType ObjectFactory::GetCacheType(std::string_view path) {
    if (path.starts_with("prefab/effect/") || path.starts_with("prefab/ui/flytext")) return CacheType::VFX;
    return path.starts_with("prefab/avatar/") ? CacheType::MODEL : CacheType::NONE;
}

ObjectFactory::Kind* ObjectFactory::KindOf(std::string_view path) {
    const CacheType type = GetCacheType(path);
    return type == CacheType::NONE ? nullptr : &kinds_[static_cast<int>(type)];
}

void ObjectFactory::CreateObject(std::string_view path, CreateFunction createFunction, Variant arg) {
    const std::string key = ToLower(path);
    Kind* kind = KindOf(key);
    Ref<SceneObject> instance = kind ? kind->GetObject(key) : nullptr;
    // A path without a kind also leaves here, so `kind` is set in all that follows.
    if (!instance) return LoadAndClone(key, std::move(createFunction), std::move(arg));

    if (kind->IsLentOut(*instance)) instance = Clone(*instance);
    // In this order it already counts as lent out when its enable steps run.
    if (instance) instance->SetParent(nullptr);
    if (instance) instance->SetActive(true);
    createFunction(instance, arg);
}

void ObjectFactory::DestroyObject(std::string_view path, const Ref<SceneObject>& instance) {
    if (!instance) return;
    if (instance->IsTemplate())
        throw ArgumentError("\"{}\" is a template, not an instance", instance->Name());
    const std::string key = ToLower(path);
    Kind* kind = KindOf(key);
    if (!kind || !kind->AddObject(key, instance)) return Destroy(instance);

    instance->SetActive(false);
    // Makes the pool object on the first return if nobody has called Init before.
    Init();
    if (instance) instance->SetParent(kind->m_objPool.Get());
}

void ObjectFactory::Update() {
    if (SecondsSince(shrinkTime) < kShrinkEvery) return;
    shrinkTime = engine::Time::RealTime();
    for (Kind& kind : kinds_) {
        for (auto& [path, cache] : kind.m_objects) {
            if (SecondsSince(cache.lastTime) >= kDemandIsGone) cache.maxUseNum = 1;
            // maxUseNum is at least 1, so a path keeps one instance however long it goes unused.
            cache.DestroyAfter(cache.maxUseNum);
        }
    }
}

void ObjectFactory::DestroyObj(std::string_view path) {
    const std::string key = ToLower(path);
    Kind* kind = KindOf(key);
    if (!kind) return;
    // The entry leaves the map before its instances are destroyed. An unknown path gives an empty
    // handle and nothing happens.
    if (auto entry = kind->m_objects.extract(key)) entry.mapped().DestroyAfter(0);
}

void ObjectFactory::DestroyAll() {
    for (Kind& kind : kinds_) {
        for (auto& [path, cache] : kind.m_objects) cache.DestroyAfter(0);
        kind.m_objects.clear();
    }
}

}  // namespace Telvar
