/*
 * Finds, changes and raycasts scene objects through the engine. What it adds is mostly the answer
 * for a missing argument or for a ray that hits nothing.
 */
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "host/utils/common.h"
#include "host/utils/recursive_find.h"

namespace Telvar {

using namespace engine;

Ref<Transform> Common::RecursiveFind(const Ref<Transform>& root, const OptionalText& name) {
    // The qualified name reaches the free function; without it, this method would be found first.
    return Telvar::RecursiveFind(root, name.value_or(""));
}

bool Common::IsAncestor(const Ref<Transform>& ancestor, const Ref<Transform>& transform) {
    // An object does not count as its own ancestor, and a null on either side gives false.
    return ancestor && transform && ancestor != transform && transform->IsChildOf(*ancestor);
}

void Common::RecursiveSetLayer(Transform& root, int layer) {
    for (const Ref<SceneObject>& object : root.Owner().Subtree()) object->SetLayer(layer);
}

void Common::ClearChild(const Ref<Transform>& parent) {
    if (parent) RemoveAllChild(*parent);
}

void Common::RemoveAllChild(Transform& parent) {
    for (const Ref<SceneObject>& child : parent.Owner().Children()) Destroy(child);
}

float Common::FastRaycast(float x, float z) {
    constexpr float kSky = 10000;
    // The ray falls from height 10000 to -10000, so a hit at distance 9990 means height 10. A miss
    // gives -10001, lower than a hit can be.
    const auto hit = Physics::Raycast({{x, kSky, z}, -kUp}, 2 * kSky, Layers::Mask(Layers::kTerrainWalkable));
    return hit ? kSky - hit->distance : -kSky - 1;
}

RaycastHit Common::Raycast(const Vector3& position, const Vector3& direction, float distance, int layerMask) {
    // A miss gives a default RaycastHit, so callers have to tell it from a hit by its contents.
    return Physics::Raycast({position, direction}, distance, layerMask).value_or(RaycastHit());
}

std::vector<RaycastHit> Common::RaycastAll(const Camera& camera, const Vector3& screenPosition,
                                           float distance, int layerMask) {
    return Physics::RaycastAll(camera.ScreenPointToRay(Vector2(screenPosition)), distance, layerMask);
}

}  // namespace Telvar
