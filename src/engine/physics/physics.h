#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace Telvar::engine {

struct RaycastHit {
    Ref<Collider> collider;  ///< Empty when nothing was hit.
    Vector3 point;           ///< Where the ray met the collider, in the world.
    Vector3 normal;          ///< Of length 1, facing the ray.
    float distance = 0;      ///< From the ray's origin to the point.
};

/// Ray casts against the running colliders, where they are at that moment. A ray does not hit a box, sphere
/// or capsule that it starts in; it hits a mesh from either side. A ray that is not finite hits nothing.
class Physics {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();
    static constexpr int kAllLayers = ~0;

    /// The nearest hit. The direction may have any length but 0.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float distance = kUnlimited,
                                             int layerMask = kAllLayers);

    /// The first hit on each collider, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float distance = kUnlimited,
                                              int layerMask = kAllLayers);

    /// The pull on every rigid body that uses it, in units a second squared.
    static inline Vector3 gravity{0, -9.81f, 0};
};

}  // namespace Telvar::engine
