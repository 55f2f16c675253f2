/*
 * Each physics step turns forces into motion: gravity and drag change the velocity, the collider
 * is swept along the resulting path, and the transform follows the collider's centre. Between
 * steps, forces and impulses change only the velocity, and all such changes pass the finite check
 * in SetVelocity.
 */
#include "engine/physics/rigid_body.h"

#include <algorithm>

#include "base/error.h"
#include "engine/physics/collision_world.h"
#include "engine/scene/component_type.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace Telvar::engine {
namespace {

const RegisterComponent<RigidBody> kRegistration;

constexpr int kMostContacts = 3;  // In one step.

/// Without the part that leads into the surface.
Vector3 Along(const Vector3& normal, const Vector3& vector) {
    // With normal (0, 1, 0), the vector (1, -2, 0) has the dot product -2 and becomes (1, 0, 0). A
    // vector that leaves the surface has a positive one, which min turns into 0, so it stays
    // whole.
    return vector - normal * std::min(glm::dot(vector, normal), 0.0f);
}

}  // namespace

void RigidBody::Describe(Fields<RigidBody>& fields) {
    fields.Add("mass", &RigidBody::mass)
        .Add("drag", &RigidBody::drag)
        .Add("useGravity", &RigidBody::useGravity)
        .Add("isKinematic", &RigidBody::isKinematic);
}

void RigidBody::SetVelocity(const Vector3& velocity) {
    if (!IsFinite(velocity)) throw ArgumentError("the velocity {} is not finite", ToText(velocity));
    velocity_ = velocity;
}

void RigidBody::AddForce(const Vector3& force) {
    AddImpulse(force * Time::FixedDeltaTime());
}

void RigidBody::PhysicsStep() {
    if (isKinematic) return;
    const float seconds = Time::DeltaTime();
    // The clamp keeps strong drag from reversing the velocity: 80 over 0.02 seconds gives 1.6,
    // which counts as 1 and stops the body.
    SetVelocity((velocity_ + (useGravity ? Physics::gravity * seconds : Vector3())) *
                (1 - Clamp01(drag * seconds)));

    const Ref<Collider> collider = GetComponent<Collider>();
    Solid body = collider && collider->IsRunning() ? collider->CurrentSolid() : Solid();
    const Vector3 start = body.center;
    Vector3 motion = velocity_ * seconds;
    for (int i = 0; i < kMostContacts; ++i) {
        const std::optional<Contact> contact = CollisionWorld::Advance(body, motion, Owner());
        if (!contact) break;
        motion = Along(contact->normal, motion);
        velocity_ = Along(contact->normal, velocity_);
    }
    if (body.center != start) GetTransform().Translate(body.center - start, Space::World);
}

}  // namespace Telvar::engine
