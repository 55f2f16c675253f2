#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/maths.h"
#include "engine/scene/component.h"

namespace Telvar::engine {

/// Whether a move or a turn is along the world's axes or the transform's own.
enum class Space { World, Self };

/// Where a scene object is: relative to its parent ("local"), and in the world. Setters refuse numbers
/// that are not finite with an ArgumentError.
class Transform : public Component {
public:
    static void Describe(Fields<Transform>& fields);

    /// Relative to the parent; in the world at the root.
    const Vector3& LocalPosition() const { return localPosition_; }
    /// Relative to the parent's rotation.
    const Quaternion& LocalRotation() const { return localRotation_; }
    /// Relative to the parent's scale.
    const Vector3& LocalScale() const { return localScale_; }
    /// The local rotation in Euler degrees, applied z, x, y.
    Vector3 LocalEulerAngles() const { return ToEuler(localRotation_); }
    virtual void SetLocalPosition(const Vector3& position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(const Vector3& scale);
    void SetLocalEulerAngles(const Vector3& degrees);

    /// In the world.
    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    /// In the world.
    Quaternion Rotation() const;
    /// The rotation in the world, in Euler degrees applied z, x, y.
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetEulerAngles(const Vector3& degrees);

    /// The scale in the world, as far as one vector can tell it.
    Vector3 LossyScale() const;

    /// The world direction of the transform's +z; setting it turns the transform to face there.
    Vector3 Forward() const { return Rotation() * kForward; }
    /// The world direction of the transform's +x.
    Vector3 Right() const { return Rotation() * kRight; }
    /// The world direction of the transform's +y.
    Vector3 Up() const { return Rotation() * kUp; }
    void SetForward(const Vector3& direction) { SetRotation(LookRotation(direction)); }

    /// Moves by the offset, along the transform's own axes (Space.Self) or the world's.
    void Translate(const Vector3& offset, Space space = Space::Self);
    /// Turns by Euler degrees about the transform's own axes (Space.Self) or the world's.
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    /// Turns position and rotation about the axis through `point` in the world.
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);

    /// Does nothing when the target is where the transform is.
    void LookAt(const Vector3& target, const Vector3& up = kUp);

    /// Worked out when asked for, and kept until something moves.
    const Matrix4& LocalToWorld() const {
        if (stale_) Recalculate();
        return localToWorld_;
    }

    /// A number that no other working out of any transform's LocalToWorld has had: while it stays, so does
    /// the matrix. Asking for it works the matrix out if it is stale.
    std::uint64_t PoseNumber() const {
        if (stale_) Recalculate();
        return poseNumber_;
    }

    /// An axis that is scaled to nothing maps to 0.
    Matrix4 WorldToLocal() const;

    /// From the transform's space to the world.
    Vector3 TransformPoint(const Vector3& point) const { return MultiplyPoint(LocalToWorld(), point); }
    /// From the world to the transform's space.
    Vector3 InverseTransformPoint(const Vector3& point) const { return MultiplyPoint(WorldToLocal(), point); }
    /// A direction of the transform's space in the world, rotated only.
    Vector3 TransformDirection(const Vector3& direction) const { return Rotation() * direction; }
    /// A direction of the world in the transform's space, rotated only.
    Vector3 InverseTransformDirection(const Vector3& direction) const;

    /// Null at the root.
    Transform* Parent() const;
    /// The topmost transform above it; itself at the root.
    Transform& Root();

    /// `parent` is the transform above it, nil at the root. Setting it, or `SetParent(parent,
    /// keepWorldPose)`, makes it the parent's last child, or with nil a root of its scene. Keeping the world
    /// pose, the default and what setting `parent` does, leaves it where it is in the world: its local
    /// position, rotation and scale change to make up for the new parent's. With `keepWorldPose` false it
    /// keeps its local ones, and so takes up its place relative to the new parent, as a new UI element
    /// usually should. A parent that lies within it or is being destroyed is an ArgumentError, and so is a
    /// move into or out of a template.
    void SetParent(Transform* parent, bool keepWorldPose = true);

    /// How many children it has, active or not.
    int ChildCount() const;
    /// The child at that place, from 0; an ArgumentError for a place that it lacks.
    Transform& Child(int index) const;

    /// A descendant by its path of names, active or not.
    Ref<Transform> Find(std::string_view path) const;

    /// True for the transform itself too.
    bool IsChildOf(const Transform& ancestor) const;

    /// The next time that it moves in the world, its object is added to the list, which the collision world
    /// empties. The pose must have been read since it last moved.
    void WatchForMove() { watched_ = true; }
    static std::vector<Ref<SceneObject>>& WatchedAndMoved();

protected:
    /// For transforms that lay themselves out. These call no script.
    virtual void ParentChanged() {}
    /// Its place in the world has changed, for the first time since it was last asked for.
    virtual void Moved() {}
    /// A child came or went, changed its place among the others, or was switched on or off.
    virtual void ChildrenChanged() {}

    void Dismantle() override;

private:
    friend SceneObject;

    void Invalidate();
    void Recalculate() const;

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_{1};

    // If a transform is stale, so are all below it.
    mutable bool stale_ = true;
    bool watched_ = false;
    mutable std::uint64_t poseNumber_ = 0;
    mutable Quaternion rotation_;
    mutable Matrix4 localToWorld_;
};

}  // namespace Telvar::engine
