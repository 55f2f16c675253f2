#pragma once

#include "base/maths.h"
#include "engine/scene/behaviour.h"

namespace Telvar::engine {

/// Moves its object in the physics steps. The object's box, sphere or capsule collider stops at other
/// colliders and slides along them. It neither spins, bounces nor pushes.
class RigidBody final : public Behaviour {
public:
    float mass = 1;            ///< Its mass, against that of the bodies it meets.
    float drag = 0;            ///< The part of its speed that it loses in a second, roughly.
    bool useGravity = true;    ///< Whether Physics.gravity pulls it.
    bool isKinematic = false;  ///< On: it only moves when its transform is set.

    const Vector3& Velocity() const { return velocity_; }

    /// These throw ArgumentError when the velocity would not be finite. A force acts for one physics step.
    void SetVelocity(const Vector3& velocity);
    void AddImpulse(const Vector3& impulse) { SetVelocity(velocity_ + impulse / mass); }
    void AddForce(const Vector3& force);

    static void Describe(Fields<RigidBody>& fields);

private:
    void PhysicsStep() override;

    Vector3 velocity_;
};

}  // namespace Telvar::engine
