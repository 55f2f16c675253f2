#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/maths.h"
#include "engine/scene/component.h"

namespace Telvar::engine {

enum class Space { World, Self };

/// Where a scene object is: relative to its parent ("local"), and in the world. Setters refuse numbers
/// that are not finite with an ArgumentError.
class Transform : public Component {
public:
    static void Describe(Fields<Transform>& fields);

    const Vector3& LocalPosition() const { return localPosition_; }
    const Quaternion& LocalRotation() const { return localRotation_; }
    const Vector3& LocalScale() const { return localScale_; }
    Vector3 LocalEulerAngles() const { return ToEuler(localRotation_); }
    virtual void SetLocalPosition(const Vector3& position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(const Vector3& scale);
    void SetLocalEulerAngles(const Vector3& degrees);

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetEulerAngles(const Vector3& degrees);

    /// The scale in the world, as far as one vector can tell it.
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * kForward; }
    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    void SetForward(const Vector3& direction) { SetRotation(LookRotation(direction)); }

    void Translate(const Vector3& offset, Space space = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);

    /// Does nothing when the target is where the transform is.
    void LookAt(const Vector3& target, const Vector3& up = kUp);

    /// Worked out when asked for, and kept until something moves.
    const Matrix4& LocalToWorld() const {
        if (stale_) Recalculate();
        return localToWorld_;
    }

    /// An axis that is scaled to nothing maps to 0.
    Matrix4 WorldToLocal() const;

    Vector3 TransformPoint(const Vector3& point) const { return MultiplyPoint(LocalToWorld(), point); }
    Vector3 InverseTransformPoint(const Vector3& point) const { return MultiplyPoint(WorldToLocal(), point); }
    Vector3 TransformDirection(const Vector3& direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(const Vector3& direction) const;

    /// Null at the root.
    Transform* Parent() const;
    Transform& Root();

    /// See SceneObject::SetParent.
    void SetParent(Transform* parent, bool keepWorldPose = true);

    int ChildCount() const;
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
    mutable Quaternion rotation_;
    mutable Matrix4 localToWorld_;
};

}  // namespace Telvar::engine
