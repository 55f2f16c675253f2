/*
 * Both queries give CollisionWorld::Cast a callback that records hits and returns the reach left
 * to the ray.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/collision_world.h"

namespace Telvar::engine {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float distance, int layerMask) {
    std::optional<RaycastHit> nearest;
    CollisionWorld::Cast(ray, distance, layerMask, [&](const RaycastHit& hit) {
        // Returning this distance shortens the ray, so a later hit can only be as near or nearer
        // and may replace this one.
        nearest = hit;
        return hit.distance;
    });
    return nearest;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float distance, int layerMask) {
    std::vector<RaycastHit> hits;
    CollisionWorld::Cast(ray, distance, layerMask, [&](const RaycastHit& hit) {
        hits.push_back(hit);
        return distance;
    });
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

}  // namespace Telvar::engine
