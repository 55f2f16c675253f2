/*
 * Keeps an object's pose relative to its parent and works out the world pose when it is needed.
 * The local setters store a value and call Invalidate(), which marks the cached pose stale here
 * and below; Recalculate() later rebuilds it from the parent's. World-space setters convert to
 * local values and end in the local setters. The tree itself belongs to the scene objects, so
 * questions about parents and children go through Owner().
 */
#include "engine/scene/transform.h"

#include <cmath>
#include <glm/ext/quaternion_common.hpp>

#include "base/error.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace Telvar::engine {
namespace {

const RegisterComponent<Transform> kRegistration;

const Vector3& Finite(const Vector3& vector, const char* what) {
    if (!IsFinite(vector)) throw ArgumentError("the {} {} is not finite", what, ToText(vector));
    return vector;
}

// An axis scaled to zero cannot be undone, so it gives 0 rather than infinity: (2, 0, 1) becomes
// (0.5, 0, 1).
Vector3 Reciprocal(const Vector3& scale) {
    const auto of = [](float value) { return std::abs(value) > 1e-20f ? 1 / value : 0; };
    return {of(scale.x), of(scale.y), of(scale.z)};
}

}  // namespace

void Transform::Describe(Fields<Transform>& fields) {
    fields.Add("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .Add("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
        .Add("localScale", &Transform::LocalScale, &Transform::SetLocalScale);
}

void Transform::SetLocalPosition(const Vector3& position) {
    localPosition_ = Finite(position, "position");
    Invalidate();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    localRotation_ = Normalized(rotation);
    Invalidate();
}

void Transform::SetLocalScale(const Vector3& scale) {
    localScale_ = Finite(scale, "scale");
    Invalidate();
}

void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    SetLocalRotation(FromEuler(Finite(degrees, "rotation")));
}

Quaternion Transform::Rotation() const {
    if (stale_) Recalculate();
    return rotation_;
}

void Transform::SetPosition(const Vector3& position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* parent = Parent();
    // The world rotation is the parent's times the local one, so the parent's is undone on the
    // left. The conjugate serves as the inverse because rotations are kept at unit length.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Transform::SetEulerAngles(const Vector3& degrees) {
    SetRotation(FromEuler(Finite(degrees, "rotation")));
}

Vector3 Transform::LossyScale() const {
    // Measuring each column along the object's own axis keeps the sign that a length would lose:
    // without a parent, a local scale of (-2, 1, 1) comes back unchanged. Skew from a turned,
    // unevenly scaled parent is left out.
    const Matrix4& matrix = LocalToWorld();
    return {glm::dot(Vector3(matrix[0]), Right()), glm::dot(Vector3(matrix[1]), Up()),
            glm::dot(Vector3(matrix[2]), Forward())};
}

void Transform::Translate(const Vector3& offset, Space space) {
    SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
    const Quaternion turn = FromEuler(Finite(eulerDegrees, "rotation"));
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion turn = AngleAxis(degrees, axis);
    // For example, a half turn about the y axis through (1, 0, 0) takes an object at (3, 0, 0) to
    // (-1, 0, 0): its offset (2, 0, 0) becomes (-2, 0, 0).
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    const Vector3 direction = Normalized(target - Position());
    if (direction != Vector3()) SetRotation(LookRotation(direction, up));
}

Matrix4 Transform::WorldToLocal() const {
    // The rightmost factor acts first: the parents are undone, then the move, the turn and the
    // scale. One Compose() cannot express this, as it scales before it turns and moves.
    const Matrix4 undo = Compose({}, {}, Reciprocal(localScale_)) *
                         Compose({}, glm::conjugate(localRotation_), Vector3(1)) *
                         Compose(-localPosition_, {}, Vector3(1));
    const Transform* parent = Parent();
    return parent ? undo * parent->WorldToLocal() : undo;
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return glm::conjugate(Rotation()) * direction;
}

Transform* Transform::Parent() const {
    const SceneObject* parent = Owner().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Transform& Transform::Root() {
    return Owner().Root().GetTransform();
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    Owner().SetParent(parent ? &parent->Owner() : nullptr, keepWorldPose);
}

int Transform::ChildCount() const {
    return static_cast<int>(Owner().Children().size());
}

Transform& Transform::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw ArgumentError("\"{}\" has no child {}", Name(), index);
    return Owner().Children()[index]->GetTransform();
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const Ref<SceneObject> found = Owner().FindChild(path);
    return found ? &found->GetTransform() : nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return Owner().IsWithin(ancestor.Owner());
}

std::vector<Ref<SceneObject>>& Transform::WatchedAndMoved() {
    struct Moved : std::vector<Ref<SceneObject>> {};
    return Immortal<Moved>();
}

void Transform::Dismantle() {
    throw StateError("the transform of \"{}\" cannot be destroyed: destroy its scene object", Name());
}

void Transform::Invalidate() {
    // A stale transform has only stale ones below it, since refreshing a child refreshes its
    // parents first. Stopping here is therefore correct, and several setters in a row walk the
    // subtree once.
    if (std::exchange(stale_, true)) return;
    // Clearing the flag queues the object once, however often it moves, until it is watched again.
    if (std::exchange(watched_, false)) WatchedAndMoved().push_back(&Owner());
    Moved();
    for (const Ref<SceneObject>& child : Owner().Children()) child->GetTransform().Invalidate();
}

void Transform::Recalculate() const {
    localToWorld_ = Compose(localPosition_, localRotation_, localScale_);
    rotation_ = localRotation_;
    if (const Transform* parent = Parent()) {
        // LocalToWorld() must come before the parent's rotation_ is read, as it brings that field
        // up to date. The rotation is kept apart from the matrix, which has scale mixed in.
        localToWorld_ = parent->LocalToWorld() * localToWorld_;
        rotation_ = parent->rotation_ * rotation_;
    }
    stale_ = false;
    static std::uint64_t lastPoseNumber = 0;
    // The counter is shared by all transforms, so no two recalculations get the same number, and
    // an unchanged number means an unchanged cached pose.
    poseNumber_ = ++lastPoseNumber;
}

}  // namespace Telvar::engine
