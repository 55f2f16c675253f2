/*
 * Makes grass sway for two seconds when a moving target comes near. SetLayer lists the objects
 * under a parent and remembers their shared materials by name; Update then takes each item from
 * rest to swaying and back. A swaying object uses a material of its own, and ComeToRest gives it
 * the shared one again.
 */
#include "host/presentation/effects/grass_system.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/random.h"

namespace Telvar {
namespace {

using namespace engine;

constexpr std::string_view kStrength = "_Intensity";
constexpr float kStrengthAtRest = 0.1f;
constexpr float kReach = 1;
constexpr float kSwaySeconds = 2;

/// Empty unless it has a material.
Ref<MeshRenderer> RendererOf(const SceneObject& object) {
    const Ref<MeshRenderer> renderer = object.GetComponent<MeshRenderer>();
    return renderer && renderer->SharedMaterial() ? renderer : nullptr;
}

bool IsWithinReach(const SceneObject& object, const Vector3& point) {
    const Vector3 offset = object.GetTransform().Position() - point;
    // Comparing squares saves the root: an offset of (0.5, 0, 0.5) gives 0.5 and is within reach,
    // (1, 0, 1) gives 2 and is not. Height counts as well.
    return glm::dot(offset, offset) <= kReach * kReach;
}

}  // namespace

void GrassSystem::SetLayer(SceneObject& parent) {
    // A scene that is loaded again brings new materials under the names of those that went with it.
    std::erase_if(common_mat_list, [](const auto& entry) { return !entry.second; });
    for (const Ref<Transform>& transform : parent.GetComponentsInChildren<Transform>()) {
        Register(transform->Owner());
    }
    for (const auto& [name, material] : common_mat_list) material->SetFloat(kStrength, kStrengthAtRest);
}

void GrassSystem::Register(SceneObject& object) {
    elements_list.push_back({&object, Random::Range(0.08f, 0.2f)});
    if (const Ref<MeshRenderer> renderer = RendererOf(object)) {
        // The first material of a name stays, so SetLayer has to drop the dead entries before it
        // registers anything.
        common_mat_list.try_emplace(renderer->SharedMaterial()->Name(), renderer->SharedMaterial());
    }
}

void GrassSystem::ClearAll() {
    common_mat_list.clear();
    elements_list.clear();
}

void GrassSystem::Update(float tick) {
    const bool tracking = is_target_move && move_node;
    const Vector3 tracked = tracking ? move_node->Position() : Vector3();
    for (GrassItem& item : elements_list) {
        if (!item.obj || !item.obj->IsActive()) continue;
        // A sway that has begun runs to its end, wherever the target goes. Only then can the same
        // item start again, if the target is still near, or come to rest.
        if (item.run_time > 0) {
            Sway(item, tick);
        } else if (tracking && IsWithinReach(*item.obj, tracked)) {
            item.run_time = kSwaySeconds;
            item.hasSwayed = true;
        } else if (item.hasSwayed) {
            ComeToRest(item);
        }
    }
}

void GrassSystem::Sway(GrassItem& item, float tick) {
    item.run_time -= tick;
    // Counts up from 0 as run_time falls from 2. The strength peaks about every 0.31 seconds, and
    // with an init_freq of 0.1 it moves between 0.1 and 0.49.
    const float elapsed = kSwaySeconds - item.run_time;
    if (const Ref<MeshRenderer> renderer = RendererOf(*item.obj)) {
        renderer->OwnMaterial()->SetFloat(kStrength,
                                          item.init_freq + 0.39f * std::abs(std::cos(10 * elapsed)));
    }
}

void GrassSystem::ComeToRest(GrassItem& item) const {
    // Cleared first, so the item is handled once per sway, even without a renderer or a remembered
    // material.
    item.hasSwayed = false;
    const Ref<MeshRenderer> renderer = RendererOf(*item.obj);
    if (!renderer) return;
    const auto shared = common_mat_list.find(renderer->SharedMaterial()->Name());
    if (shared != common_mat_list.end() && shared->second) renderer->SetSharedMaterial(shared->second);
}

}  // namespace Telvar
