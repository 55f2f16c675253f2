#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Telvar {

/// A map from scene objects to flags, which scripts use as they do a Dictionary.
class ObjectFlags final : public RefCounted {
public:
    using Key = Ref<engine::SceneObject>;

    int Count() const { return static_cast<int>(flags_.size()); }  ///< How many objects have a flag.
    /// Whether the object has a flag.
    bool ContainsKey(const Key& key) const { return !flags_.empty() && flags_.contains(key); }
    std::vector<Key> Keys() const;                  ///< Oldest object first.
    std::optional<bool> Get(const Key& key) const;  ///< The object's flag; none when it has none.
    /// Gives the object the flag, in place of the one that it had.
    void Set(engine::SceneObject& key, bool flag) { flags_[&key] = flag; }
    void Add(engine::SceneObject& key, bool flag);  ///< As Set; an object with a flag is an ArgumentError.
    /// Whether the object had a flag, which it has no longer.
    bool Remove(const Key& key) { return flags_.erase(key) != 0; }
    void Clear() { flags_.clear(); }  ///< Forgets all flags.

private:
    std::unordered_map<Key, bool, RefHash> flags_;
};

/// Thins a list of objects out on request. Destroyed ones are skipped, but keep their places.
class ObjectCullSystem final : public RefCounted {
public:
    static ObjectCullSystem& GetInstance() { return Immortal<ObjectCullSystem>(); }  ///< The one system.

    /// Starts afresh.
    void init();

    void AddElement(engine::SceneObject& obj);  ///< Lists the object at the end, unless it is listed.
    void RemoveElement(const Ref<engine::SceneObject>& obj);  ///< Takes the object off the list, if it is on.
    /// Empties the list, and forgets which objects it hid; it shows none of them again.
    void ClearElements();

    /// Nearest to the world's origin first.
    void SortList();

    /// Shows every n-th object and hides the rest, where n is 1 / ratio cut to a whole number.
    void SetVisibleRatio(float ratio);

    /// Those that the last thinning hid, which view culling leaves alone. Never empty as a Ref.
    Ref<ObjectFlags> nodisplay_list;

private:
    friend ObjectCullSystem& Immortal<ObjectCullSystem>();
    ObjectCullSystem() { init(); }

    std::vector<Ref<engine::SceneObject>> elements_list;
    std::unordered_set<Ref<engine::SceneObject>, RefHash> listed_;
};

}  // namespace Telvar
