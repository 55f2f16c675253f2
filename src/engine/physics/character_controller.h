#pragma once

#include "engine/physics/collider.h"

namespace Telvar::engine {

/// A capsule that walks: it slides along walls, and climbs steps and slopes. Nothing moves it but Move.
class CharacterController final : public CapsuleShaped {
public:
    float slopeLimit = 45;    ///< In degrees.
    float stepOffset = 0.3f;  ///< The highest step that it takes.

    /// Throws StateError unless it is running, and ArgumentError for a motion that is not finite.
    void Move(const Vector3& motion);

    /// One frame's move at that speed over the ground, falling as gravity has it.
    void Walk(const Vector3& speed);

    /// These tell of the latest move.
    bool IsGrounded() const { return grounded_; }
    const Vector3& Velocity() const { return velocity_; }

    static void Describe(Fields<CharacterController>& fields);

private:
    void MoveSideways(Solid& body, Vector3 motion) const;
    bool MoveDown(Solid& body, float distance, float highestFooting) const;
    bool IsGentle(const Vector3& normal) const;
    bool IsEdgeOfGentleGround(const Contact& contact) const;

    bool grounded_ = false;
    Vector3 velocity_;
    float fallSpeed_ = 0;
};

}  // namespace Telvar::engine
