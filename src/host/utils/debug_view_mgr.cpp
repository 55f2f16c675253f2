/*
 * Keeps debug marker objects in lists by actor id, each under an index that is unique within its
 * list. Push keeps the indices unique by asking Find first, and Seek and Pop rely on the same
 * search. The pop methods hand the objects over without destroying them, so what becomes of them
 * is up to the caller.
 */
#include "host/utils/debug_view_mgr.h"

#include <algorithm>

#include "engine/scene/component_type.h"
#include "host/core/game_world.h"

namespace Telvar {
namespace {

using engine::SceneObject;

const engine::RegisterComponent<DebugViewMgr> kRegistration;

}  // namespace

Ref<DebugViewMgr>& DebugViewMgr::_Instance() {
    return Immortal<Ref<DebugViewMgr>>();
}

DebugViewMgr& DebugViewMgr::Instance() {
    Ref<DebugViewMgr>& instance = _Instance();
    // Also true once the root has been destroyed, as its handle then tests false.
    if (!instance) {
        const Ref<GameWorld> world = GameWorld::Instance();
        instance = SceneObject::Create("DebugViewMgr", world ? &world->Owner() : nullptr)
                       ->AddComponent<DebugViewMgr>();
    }
    return *instance;
}

void DebugViewMgr::Push(const std::string& id, int index, const Ref<SceneObject>& object) {
    if (!object) return;
    // Only the index is compared, so a marker whose object was destroyed still holds its place
    // until it is popped. Pushing a registered object again under the same index destroys it.
    if (Find(id, index)) return engine::Destroy(object);
    mMesh[id].push_back({index, object});
}

Ref<SceneObject> DebugViewMgr::Seek(const std::string& id, int index) const {
    const Marker* marker = Find(id, index);
    return marker ? marker->val : nullptr;
}

Ref<SceneObject> DebugViewMgr::Pop(const std::string& id, int index) {
    const Marker* marker = Find(id, index);
    if (!marker) return nullptr;
    // Copied before the erase, which invalidates the pointer into the list.
    Ref<SceneObject> object = marker->val;
    Markers& markers = mMesh[id];
    // The distance from the start of the array gives the position. The list stays even when this
    // empties it, so PopAll then gives an empty list, not none.
    markers.erase(markers.begin() + (marker - markers.data()));
    return object;
}

std::optional<DebugViewMgr::Markers> DebugViewMgr::PopAll(const std::string& id) {
    const auto markers = mMesh.find(id);
    if (markers == mMesh.end()) return std::nullopt;
    Markers all = std::move(markers->second);
    mMesh.erase(markers);
    return all;
}

const DebugViewMgr::Marker* DebugViewMgr::Find(const std::string& id, int index) const {
    const auto markers = mMesh.find(id);
    if (markers == mMesh.end()) return nullptr;
    const auto marker = std::ranges::find(markers->second, index, &Marker::key);
    // Points into the list itself, so it holds only until that list changes.
    return marker == markers->second.end() ? nullptr : &*marker;
}

}  // namespace Telvar
