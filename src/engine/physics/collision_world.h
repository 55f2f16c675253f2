#pragma once

#include <functional>
#include <optional>

#include "engine/physics/physics.h"

namespace Telvar::engine {

/// The running colliders in a tree of boxes. Those that have changed or moved are placed again when the next
/// query comes, so colliders cost nothing while nobody asks.
class CollisionWorld {
public:
    /// This also adds a collider that has begun to run.
    static void NoteChange(Collider& collider);
    static void Remove(Collider& collider);

    /// Shows `hit` the hits in no order; it answers how far the ray still reaches.
    static void Cast(const Ray& ray, float distance, int layerMask,
                     const std::function<float(const RaycastHit&)>& hit);

    /// The first thing that a convex solid would run into, apart from the colliders on and below `ignored`.
    static std::optional<Contact> Sweep(const Solid& mover, const Vector3& motion,
                                        const SceneObject& ignored);

    /// Moves the solid, to a hair's breadth from the first thing in its way, and takes that off `motion`.
    static std::optional<Contact> Advance(Solid& mover, Vector3& motion, const SceneObject& ignored);

    /// What Advance keeps between solids, so that the next sweep does not begin in contact.
    static constexpr float kGap = 0.01f;

private:
    static void CatchUp();
    static void Place(Collider& collider);
};

}  // namespace Telvar::engine
