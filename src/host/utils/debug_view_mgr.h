#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Telvar {

/// The root under which the debug shapes hang, with a registry of marker objects by actor id and index.
/// It is made on first use under the start-up object, and made anew, with an empty registry, once it is
/// gone.
class DebugViewMgr : public engine::Component {
public:
    /// A key and what it stands for.
    template <class Key, class Value>
    struct Item {
        Key key;
        Value val;
    };

    using Marker = Item<int, Ref<engine::SceneObject>>;
    using Markers = std::vector<Marker>;

    /// The living root, made when there is none.
    static DebugViewMgr& Instance();

    /// Registers the object as the actor's marker of that index. An index that the actor has already
    /// takes nothing: the object is destroyed instead. A missing object is ignored.
    void Push(const std::string& id, int index, const Ref<engine::SceneObject>& object);

    /// The marker of that index; null when there is none, or it has been destroyed.
    Ref<engine::SceneObject> Seek(const std::string& id, int index) const;

    /// Forgets the marker of that index and gives it; null when nothing was registered under it.
    Ref<engine::SceneObject> Pop(const std::string& id, int index);

    /// Forgets the actor, and gives all its markers in the order in which they came.
    std::optional<Markers> PopAll(const std::string& id);

private:
    static Ref<DebugViewMgr>& _Instance();

    const Marker* Find(const std::string& id, int index) const;

    std::unordered_map<std::string, Markers> mMesh;
};

}  // namespace Telvar
