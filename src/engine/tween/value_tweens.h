#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "base/maths.h"
#include "base/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_offset.h"

// Tweens of whatever a getter and a setter reach. A missing getter or setter is an ArgumentError, and a tween
// whose setter belonged to a closed script state ends.

namespace Telvar::engine {

template <class T>
using Getter = Delegate<T(), struct GetterTag>;

template <class T>
using Setter = Delegate<void(T), struct SetterTag>;

/// The one axis that a tween may change.
enum class AxisConstraint { X, Y, Z };

enum class RotateMode {
    Fast,       ///< Each angle takes the shorter way.
    Unbounded,  ///< The angles as they are given: 720 is two turns.
};

namespace tweens {

/// T is float, double, a signed or unsigned integer of 32 or 64 bits (rounded), OptionalText (typed over from
/// the left), a vector, Quaternion, Color, Rect or Ref<RectOffset>.
template <class T>
Ref<Tweener> To(Getter<T> get, Setter<T> set, T end, float duration);

/// From a start that is given, not read.
template <class T>
Ref<Tweener> Between(Setter<T> set, std::type_identity_t<T> start, std::type_identity_t<T> end,
                     float duration) {
    return To<T>([start] { return start; }, std::move(set), std::move(end), duration);
}

/// A rotation, by its Euler angles.
Ref<Tweener> ToAngles(Getter<Quaternion> get, Setter<Quaternion> set, const Vector3& degrees, float duration,
                      RotateMode mode = RotateMode::Fast);

/// These change one component, and leave the others to whoever else writes them.
Ref<Tweener> ToAxis(Getter<Vector3> get, Setter<Vector3> set, float end, float duration, AxisConstraint axis);
Ref<Tweener> ToAlpha(Getter<Color> get, Setter<Color> set, float end, float duration);

/// Swings out by `direction` and back, `vibrato` half swings a second, dying away. `elasticity`, from 0 to 1,
/// is how far it swings to the other side.
Ref<Tweener> Punch(Getter<Vector3> get, Setter<Vector3> set, const Vector3& direction, float duration,
                   int vibrato = 10, float elasticity = 1);

/// Jolts at random by up to `strength`, `vibrato` times a second, dying away.
Ref<Tweener> Shake(Getter<Vector3> get, Setter<Vector3> set, const Vector3& strength, float duration,
                   int vibrato = 10);

/// To each of the values in turn, each in its own time. The two lists have one length, above 0.
Ref<Tweener> ToArray(Getter<Vector3> get, Setter<Vector3> set, std::vector<Vector3> ends,
                     const std::vector<float>& durations);

}  // namespace tweens
}  // namespace Telvar::engine
