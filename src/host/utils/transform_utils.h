#pragma once

#include <string>
#include <tuple>

#include "engine/scene/scene_object.h"

namespace Telvar {

/// Lets scripts move a Subject, which is a transform or a scene object, with plain numbers: no vector is
/// made. A missing or destroyed one is left alone, and is at (0, 0, 0).
template <class Subject>
class TransformShortcuts {
public:
    using Numbers = std::tuple<float, float, float>;
    using Target = const Ref<Subject>&;
    using Transform = engine::Transform;

    /// The last coordinates that a setter was given.
    static inline Vector3 gPositionVec3;

    /// The position in the world, as three numbers.
    static Numbers GetPosition(Target s) { return Apart(s ? s->GetTransform().Position() : Vector3()); }
    /// The position relative to the parent, as three numbers.
    static Numbers GetLocalPosition(Target s) {
        return Apart(s ? s->GetTransform().LocalPosition() : Vector3());
    }

    /// Moves it to that position in the world.
    static void SetPosition(Target s, float x, float y, float z) {
        if (s) s->GetTransform().SetPosition(gPositionVec3 = {x, y, z});
    }
    /// Moves it to that position relative to its parent.
    static void SetLocalPosition(Target s, float x, float y, float z) {
        if (s) s->GetTransform().SetLocalPosition(gPositionVec3 = {x, y, z});
    }

    /// Moves it to the world's origin.
    static void SetPositionZero(Target s) { Set(s, &Transform::SetPosition, Vector3(0)); }
    /// Moves it to its parent's origin.
    static void SetLocalPositionZero(Target s) { Set(s, &Transform::SetLocalPosition, Vector3(0)); }
    /// Moves it to (1, 1, 1) relative to its parent.
    static void SetLocalPositionOne(Target s) { Set(s, &Transform::SetLocalPosition, Vector3(1)); }
    /// Scales it to nothing.
    static void SetLocalScaleZero(Target s) { Set(s, &Transform::SetLocalScale, Vector3(0)); }
    /// Gives it its own size.
    static void SetLocalScaleOne(Target s) { Set(s, &Transform::SetLocalScale, Vector3(1)); }
    /// Turns it to the world's axes.
    static void SetRotationIdentity(Target s) { Set(s, &Transform::SetRotation, Quaternion()); }
    /// Turns it to its parent's axes.
    static void SetLocalRotationIdentity(Target s) { Set(s, &Transform::SetLocalRotation, Quaternion()); }

    /// Both keep the local pose. Without a parent the first detaches, and the second does nothing.
    static void SetTransformParent(Target s, Transform* parent) {
        if (s) s->GetTransform().SetParent(parent, false);
    }
    static void SetTransformParentObj(Target s, const Ref<engine::SceneObject>& parent) {
        if (parent) SetTransformParent(s, &parent->GetTransform());
    }

private:
    static Numbers Apart(const Vector3& v) { return {v.x, v.y, v.z}; }

    template <class Value>
    static void Set(Target s, void (Transform::*setter)(const Value&), const Value& value) {
        if (s) (s->GetTransform().*setter)(value);
    }
};

class TransfromUtil : public TransformShortcuts<engine::Transform> {};

class GameObjectUtil : public TransformShortcuts<engine::SceneObject> {
public:
    /// A new root of the active scene. The answer is always 0.
    static std::uint32_t CreateGameObject(std::string name) {
        engine::SceneObject::Create(std::move(name));
        return 0;
    }
};

}  // namespace Telvar
