/*
 * Offers ready-made tweens for common transform and UI properties; each call hands back a tween
 * that is already playing, so delays, loops and callbacks are chained on the result.
 */
#pragma once

#include "engine/scene/transform.h"
#include "engine/tween/value_tweens.h"

// Tweens of one property of an object, which is their target. Snapping rounds to whole numbers.

namespace Telvar::engine {

class CanvasGroup;
class RectTransform;

namespace ui {
class Graphic;
}

namespace tweens {

Ref<Tweener> Move(Transform& transform, const Vector3& end, float duration, bool snapping = false);
Ref<Tweener> LocalMove(Transform& transform, const Vector3& end, float duration, bool snapping = false);
// The default mode goes the short way round on each axis: from 10 to 350 degrees it turns by -20,
// not by 340.
Ref<Tweener> Rotate(Transform& transform, const Vector3& degrees, float duration,
                    RotateMode mode = RotateMode::Fast);
Ref<Tweener> LocalRotate(Transform& transform, const Vector3& degrees, float duration,
                         RotateMode mode = RotateMode::Fast);
Ref<Tweener> Scale(Transform& transform, const Vector3& end, float duration);
// Each axis starts from its own scale, so an uneven object becomes even only at the end.
Ref<Tweener> UniformScale(Transform& transform, float end, float duration);

Ref<Tweener> AnchoredMove(RectTransform& transform, const Vector2& end, float duration,
                          bool snapping = false);
Ref<Tweener> Fade(CanvasGroup& group, float alpha, float duration);
Ref<Tweener> Fade(ui::Graphic& graphic, float alpha, float duration);  ///< Its colour's alpha alone.
Ref<Tweener> Recolor(ui::Graphic& graphic, const Color& end, float duration);

}  // namespace tweens
}  // namespace Telvar::engine
