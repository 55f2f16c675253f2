#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "base/delegate.h"
#include "engine/scene/scene_object.h"

namespace Telvar {

/// Hands out instances of templates by their archive's path, and keeps effects and avatars that come back
/// for the next request. An instance that has been in the pool stays the pool's: it may be destroyed, lent
/// out or not, when the pool shrinks.
class ObjectFactory final : public RefCounted {
public:
    using CreateFunction = Action<Ref<engine::SceneObject>, Variant>;

    enum class CacheType { NONE = -1, VFX, MODEL, MAX };

    ObjectFactory();  ///< An empty pool of its own; the program uses Instance.

    static ObjectFactory& Instance() { return Immortal<ObjectFactory>(); }  ///< The program's pool.

    /// Makes the scene objects that idle instances wait under, unless they are there.
    void Init();

    /// Calls back at once when the path is pooled, later when it must be loaded, and never when that fails.
    void CreateObject(std::string_view path, CreateFunction createFunction, Variant arg);

    /// Takes the instance into the pool, or else destroys it.
    void DestroyObject(std::string_view path, const Ref<engine::SceneObject>& instance);

    /// Once a minute, shrinks each effect's list to what was needed lately.
    void Update();

    /// Destroys the pooled instances of one path, lent out or not, and forgets the path.
    void DestroyObj(std::string_view path);

    /// Destroys every pooled instance, lent out or not, and forgets every path.
    void DestroyAll();
    void Restart() { DestroyAll(); }  ///< As DestroyAll.

private:
    /// The instances of one path, idle or lent out. Times are real time.
    struct ObjectCache {
        ObjectCache();

        /// `needed`: how many instances this request shows to be in use at once.
        void Use(int needed);
        float Weight() const;
        void DestroyAfter(std::size_t kept);

        float startTime;
        float lastTime;  ///< Of the last hand-out.
        int useTimes = 1;
        int maxUseNum = 1;
        std::vector<Ref<engine::SceneObject>> objs;
    };

    /// The pool of one CacheType.
    struct Kind {
        bool IsLentOut(const engine::SceneObject& instance) const;
        Ref<engine::SceneObject> GetObject(const std::string& path);
        bool AddObject(const std::string& path, const Ref<engine::SceneObject>& instance);
        void EvictLightest();

        const char* name;
        std::size_t m_maxNumber;    ///< Of paths.
        std::size_t m_objCacheNum;  ///< Instances of one path.
        Ref<engine::SceneObject> m_objPool = {};
        std::map<std::string, ObjectCache> m_objects = {};
    };

    static CacheType GetCacheType(std::string_view path);
    Kind* KindOf(std::string_view path);

    std::array<Kind, static_cast<int>(CacheType::MAX)> kinds_{{{"VFX", 40, 5}, {"MODEL", 20, 1}}};
    float shrinkTime;
};

}  // namespace Telvar
