#include "engine/tween/shortcuts.h"

#include <functional>

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Telvar::engine::tweens {
namespace {

Ref<Tweener> Targeting(Object& target, Ref<Tweener> tween) {
    tween->SetTarget(&target);
    return tween;
}

template <class T, class Target, class Get, class Set>
Ref<Tweener> Property(Target& target, Get get, Set set, const T& end, float duration) {
    return Targeting(target, To<T>({&target, get}, {&target, set}, end, duration));
}

template <class Vector, class Target, class Get, class Set>
Ref<Tweener> Position(Target& target, Get get, Set set, const Vector& end, float duration, bool snapping) {
    if (!snapping) return Property(target, get, set, end, duration);
    const auto snap = [held = Ref(&target), set](Vector value) {
        if (held) std::invoke(set, *held, glm::round(value));
    };
    return Targeting(target, To<Vector>({&target, get}, snap, end, duration));
}

}  // namespace

/// Moves the transform to a world position over `duration` seconds; `snapping` keeps it on whole units.
Ref<Tweener> Move(Transform& transform, const Vector3& end, float duration, bool snapping) {
    return Position(transform, &Transform::Position, &Transform::SetPosition, end, duration, snapping);
}

/// Moves the transform to a position in its parent over `duration` seconds; `snapping` keeps it on whole
/// units.
Ref<Tweener> LocalMove(Transform& transform, const Vector3& end, float duration, bool snapping) {
    return Position(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, end, duration,
                    snapping);
}

/// Turns the transform to world angles, in degrees, over `duration` seconds.
Ref<Tweener> Rotate(Transform& transform, const Vector3& degrees, float duration, RotateMode mode) {
    return Targeting(transform, ToAngles({&transform, &Transform::Rotation},
                                         {&transform, &Transform::SetRotation}, degrees, duration, mode));
}

/// Turns the transform to angles in its parent, in degrees, over `duration` seconds.
Ref<Tweener> LocalRotate(Transform& transform, const Vector3& degrees, float duration, RotateMode mode) {
    return Targeting(transform,
                     ToAngles({&transform, &Transform::LocalRotation},
                              {&transform, &Transform::SetLocalRotation}, degrees, duration, mode));
}

/// Scales the transform to `end`, in its parent, over `duration` seconds.
Ref<Tweener> Scale(Transform& transform, const Vector3& end, float duration) {
    return Property(transform, &Transform::LocalScale, &Transform::SetLocalScale, end, duration);
}

Ref<Tweener> UniformScale(Transform& transform, float end, float duration) {
    return Scale(transform, Vector3(end), duration);
}

/// Moves the rectangle's anchored position to `end` over `duration` seconds; `snapping` keeps it on whole
/// units.
Ref<Tweener> AnchoredMove(RectTransform& transform, const Vector2& end, float duration, bool snapping) {
    return Position(transform, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, end,
                    duration, snapping);
}

Ref<Tweener> Fade(CanvasGroup& group, float alpha, float duration) {
    return Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Ref<Tweener> Fade(ui::Graphic& graphic, float alpha, float duration) {
    return Targeting(graphic, ToAlpha({&graphic, &ui::Graphic::GetColor}, {&graphic, &ui::Graphic::SetColor},
                                      alpha, duration));
}

/// Changes the graphic's colour to `end` over `duration` seconds.
Ref<Tweener> Recolor(ui::Graphic& graphic, const Color& end, float duration) {
    return Property(graphic, &ui::Graphic::GetColor, &ui::Graphic::SetColor, end, duration);
}

}  // namespace Telvar::engine::tweens
