#include "host/bindings/physics_wraps.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/scene/transform.h"
#include "script/binding.h"

namespace Telvar {

using namespace engine;

namespace {

template <class T>
script::ClassBuilder<T> ColliderClass(script::State& state) {
    auto members = state.Class<T, Behaviour>();
    members
        .Property("center", &Collider::Center, &Collider::SetCenter)
        /// The lowest corner of its box in the world.
        .Property("boundsMin", [](const Collider& self) { return self.GetBounds().Min(); })
        /// The highest corner of its box in the world.
        .Property("boundsMax", [](const Collider& self) { return self.GetBounds().Max(); });
    return members;
}

template <class T>
script::ClassBuilder<T> CapsuleClass(script::State& state) {
    return ColliderClass<T>(state)
        .Property("radius", &T::Radius, &T::SetRadius)
        .Property("height", &T::Height, &T::SetHeight);
}

/// Casts the ray from `origin` along `direction`, as far as `distance`, against the colliders of `layerMask`.
template <auto kCast>
auto Cast(const Vector3& origin, const Vector3& direction, float distance, int layerMask) {
    return kCast({origin, direction}, distance, layerMask);
}

}  // namespace

void Engine_PhysicsWrap::Register(script::State& state) {
    state.StaticClass("Physics")
        .Static("Raycast", &Cast<Physics::Raycast>, {Physics::kUnlimited, Physics::kAllLayers})
        .Static("Raycast", &Physics::Raycast, {Physics::kUnlimited, Physics::kAllLayers})
        .Static("RaycastAll", &Cast<Physics::RaycastAll>, {Physics::kUnlimited, Physics::kAllLayers})
        .Static("RaycastAll", &Physics::RaycastAll, {Physics::kUnlimited, Physics::kAllLayers})
        .Variable("gravity", &Physics::gravity);
}

void Engine_RaycastHitWrap::Register(script::State& state) {
    state.Class<RaycastHit>()
        .ReadOnly("collider", &RaycastHit::collider)
        /// The transform of the collider hit; nil when there is none.
        .Property(
            "transform",
            [](const RaycastHit& hit) { return hit.collider ? &hit.collider->GetTransform() : nullptr; })
        .ReadOnly("point", &RaycastHit::point)
        .ReadOnly("normal", &RaycastHit::normal)
        .ReadOnly("distance", &RaycastHit::distance);
}

void Engine_BoxColliderWrap::Register(script::State& state) {
    ColliderClass<BoxCollider>(state).Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
}

void Engine_MeshColliderWrap::Register(script::State& state) {
    ColliderClass<MeshCollider>(state).Property("sharedMesh", &MeshCollider::SharedMesh,
                                                &MeshCollider::SetSharedMesh);
}

void Engine_SphereColliderWrap::Register(script::State& state) {
    ColliderClass<SphereCollider>(state).Property("radius", &SphereCollider::Radius,
                                                  &SphereCollider::SetRadius);
}

void Engine_CharacterControllerWrap::Register(script::State& state) {
    CapsuleClass<CharacterController>(state)
        .Variable("slopeLimit", &CharacterController::slopeLimit)
        .Variable("stepOffset", &CharacterController::stepOffset)
        .Method("Move", &CharacterController::Move)
        .Method("Walk", &CharacterController::Walk)
        .Property("isGrounded", &CharacterController::IsGrounded)
        .Property("velocity", &CharacterController::Velocity);
}

void Engine_CapsuleColliderWrap::Register(script::State& state) {
    CapsuleClass<CapsuleCollider>(state);
}

void Engine_RigidBodyWrap::Register(script::State& state) {
    state.Class<RigidBody, Behaviour>()
        .Variable("mass", &RigidBody::mass)
        .Variable("drag", &RigidBody::drag)
        .Variable("useGravity", &RigidBody::useGravity)
        .Variable("isKinematic", &RigidBody::isKinematic)
        .Property("velocity", &RigidBody::Velocity, &RigidBody::SetVelocity)
        .Method("AddImpulse", &RigidBody::AddImpulse)
        .Method("AddForce", &RigidBody::AddForce);
}

}  // namespace Telvar
