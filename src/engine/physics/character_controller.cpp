/*
 * Moves a capsule by sweeping a copy of its solid through the collision world: up by a step,
 * sideways along what it meets, and down to find footing. The object itself is moved once, by the
 * copy's total displacement. Whether the move ended on footing is kept in grounded_, which decides
 * if the next move may step up and if Walk starts its fall afresh.
 */
#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include "base/error.h"
#include "engine/physics/collision_world.h"
#include "engine/scene/component_type.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace Telvar::engine {
namespace {

const RegisterComponent<CharacterController> kRegistration;

constexpr int kMostSlides = 4;
constexpr Vector3 kLevel(1, 0, 1);

}  // namespace

void CharacterController::Describe(Fields<CharacterController>& fields) {
    fields.Inherit<CapsuleShaped>()
        .Add("slopeLimit", &CharacterController::slopeLimit)
        .Add("stepOffset", &CharacterController::stepOffset);
}

// Up by a step, across, and down again.
void CharacterController::Move(const Vector3& motion) {
    if (!IsRunning()) throw StateError("the character controller of \"{}\" is not running", Name());
    if (!IsFinite(motion)) throw ArgumentError("the motion {} is not finite", ToText(motion));

    Solid body = CurrentSolid();
    const Vector3 start = body.center;
    const float feet = body.GetBounds().Min().y;
    const float step = grounded_ && stepOffset > 0 ? stepOffset : 0;
    const float jump = std::max(motion.y, 0.0f);

    Vector3 rise = kUp * (jump + (motion * kLevel == Vector3() ? 0 : step));
    CollisionWorld::Advance(body, rise, Owner());
    // What the step really gained. Under a low ceiling it may be 0.1 of 0.3, and MoveDown must
    // then take back just that.
    const float stepped = std::max(body.center.y - start.y - jump, 0.0f);
    MoveSideways(body, motion * kLevel);
    grounded_ = MoveDown(body, stepped + std::max(-motion.y, 0.0f), feet + step);

    GetTransform().Translate(body.center - start, Space::World);
    velocity_ = Time::DeltaTime() > 0 ? (body.center - start) / Time::DeltaTime() : Vector3();
}

void CharacterController::Walk(const Vector3& speed) {
    const float seconds = Time::DeltaTime();
    if (seconds == 0) return;
    const float fallSpeed = (grounded_ ? 0 : fallSpeed_) - Physics::gravity.y * seconds;
    // On the ground it keeps to it, down any slope that it could climb.
    const float cling = grounded_ ? glm::length(speed * kLevel) : 0;
    Move(Vector3(speed.x, -fallSpeed - cling, speed.z) * seconds);
    // Stored without the cling, so that walking off a ledge starts the fall from almost no speed.
    fallSpeed_ = fallSpeed;
}

void CharacterController::MoveSideways(Solid& body, Vector3 motion) const {
    for (int slide = 0; slide < kMostSlides; ++slide) {
        const std::optional<Contact> contact = CollisionWorld::Advance(body, motion, Owner());
        if (!contact) return;
        // A steep surface is treated as upright, so that sliding cannot climb it. A gentle one
        // keeps its normal, which turns level motion uphill: with the normal (-0.6, 0.8, 0), a
        // remaining motion of (1, 0, 0) becomes (0.64, 0.48, 0).
        const Vector3 wall =
            IsGentle(contact->normal) ? contact->normal : Normalized(contact->normal * kLevel);
        motion -= wall * glm::dot(motion, wall);
    }
}

/// True when it has found its footing. From anything steeper it slides off.
bool CharacterController::MoveDown(Solid& body, float distance, float highestFooting) const {
    Vector3 motion = -kUp * distance;
    for (int slide = 0; slide < kMostSlides; ++slide) {
        const std::optional<Contact> contact = CollisionWorld::Advance(body, motion, Owner());
        if (!contact) return false;
        if (IsGentle(contact->normal)) return true;
        if (contact->point.y <= highestFooting && IsEdgeOfGentleGround(*contact)) return true;
        motion -= contact->normal * glm::dot(motion, contact->normal);
    }
    return false;
}

bool CharacterController::IsGentle(const Vector3& normal) const {
    // The test of y keeps walls and ceilings out even when the limit is 90 degrees or more.
    return normal.y > 0 && AngleBetween(normal, kUp) <= slopeLimit;
}

/// The round end of the capsule meets the edge of a step as if it were a steep slope.
bool CharacterController::IsEdgeOfGentleGround(const Contact& contact) const {
    constexpr float kReach = 0.05f;
    // Starting 0.05 above the contact and 0.05 further in over the step, a ray of length 0.1 looks
    // for the top surface behind the edge.
    const Vector3 beyond = contact.point + (kUp - Normalized(contact.normal * kLevel)) * kReach;
    const std::optional<RaycastHit> ground = Physics::Raycast({beyond, -kUp}, 2 * kReach);
    return ground && ground->collider.Get() != this && IsGentle(ground->normal);
}

}  // namespace Telvar::engine
