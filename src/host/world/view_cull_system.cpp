/*
 * Keeps a registry of scene objects and switches them on or off by a cone and a distance from the
 * viewer. The objects stand in elements_list, and places_ maps each one to its index there, so the
 * two must change together. SetViewPosInfo only stores the view; update later judges the entries
 * against it, and SwitchAll applies the differences.
 */
#include "host/world/view_cull_system.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "host/world/object_cull_system.h"

namespace Telvar {
namespace {

using engine::SceneObject;

/// What has a lesser cosine is outside the cone. Its surface stays inside whatever the rounding.
float LeastCosine(float halfAngle) {
    // Past 180 degrees the cosine would rise again, hence the cap. A negative angle gives 2, which
    // no cosine reaches.
    return halfAngle < 0 ? 2 : std::cos(std::min(halfAngle, 180.0f) * kRadiansPerDegree) - 1e-6f;
}

}  // namespace

void ViewCullSystem::init() {
    Log::Info("================[ViewCullSystem Init]==================");
    RemoveAllElement();
}

void ViewCullSystem::SetViewPosInfo(const Vector3& pos, const Vector3& dir, float fov) {
    sourcePos = pos;
    lookDir = dir;
    sourceFov = fov * 0.5f + 15;
}

void ViewCullSystem::AddElement(SceneObject& obj, float maxDistance) {
    // Must run before the new index is taken, since CloseGaps moves entries. A full list of 8 with
    // 3 gaps shrinks to 5, then gets room for 10.
    if (elements_list.size() == elements_list.capacity()) {
        CloseGaps();
        elements_list.reserve(2 * elements_list.size());
    }
    const auto [entry, isNew] = places_.try_emplace(&obj, elements_list.size());
    if (isNew) elements_list.emplace_back();
    elements_list[entry->second] = {&obj, maxDistance};
}

void ViewCullSystem::RemoveElement(const Ref<SceneObject>& obj) {
    if (const auto entry = places_.extract(obj)) elements_list[entry.mapped()] = {};
}

void ViewCullSystem::RemoveAllElement() {
    elements_list.clear();
    places_.clear();
}

// Nobody unregisters the objects of a scene that has gone, so they count as gaps.
void ViewCullSystem::CloseGaps() {
    if (std::erase_if(elements_list, [](const ViewCullInfo& each) { return !each.obj; }) == 0) return;
    places_.clear();
    for (std::size_t i = 0; i < elements_list.size(); ++i) places_[elements_list[i].obj] = i;
}

// A switch runs steps that may change the registry, so all are decided before the first is made.
template <class Wanted>
void ViewCullSystem::SwitchAll(const Wanted& wanted) {
    std::vector<std::pair<Ref<SceneObject>, bool>> changes;
    for (const ViewCullInfo& each : elements_list) {
        if (each.obj && wanted(each) != each.obj->IsActive())
            changes.emplace_back(each.obj, !each.obj->IsActive());
    }
    for (const auto& [object, active] : changes) {
        // An earlier SetActive may have destroyed or unregistered this object, so both are checked
        // again.
        if (object && places_.contains(object)) object->SetActive(active);
    }
}

void ViewCullSystem::Reset() {
    SwitchAll([](const ViewCullInfo&) { return true; });
}

void ViewCullSystem::update() {
    if (++interval_update_cur_count < interval_update_count) return;
    interval_update_cur_count = 0;
    if (places_.empty()) return;

    const Ref<ObjectFlags> thinnedOut = ObjectCullSystem::GetInstance().nodisplay_list;
    const Vector3 ahead = Normalized(lookDir);
    // Without a direction the half angle is 180 degrees, so distance alone decides.
    const float leastCosine = LeastCosine(ahead == Vector3() ? 180 : sourceFov);
    SwitchAll([&](const ViewCullInfo& each) {
        // Answering with the present state makes SwitchAll leave the object alone.
        if (thinnedOut->ContainsKey(each.obj)) return each.obj->IsActive();
        const Vector3 offset = each.obj->GetTransform().Position() - sourcePos;
        const float distance = glm::length(offset);
        // Multiplying by the distance avoids a division by zero at the viewer's own place. With a
        // half angle of 45 degrees, an object 10 away must lie at least about 7.07 ahead.
        if (glm::dot(offset, ahead) < leastCosine * distance) return false;
        return each.view_distance < 0 || distance <= each.view_distance;
    });
}

}  // namespace Telvar
