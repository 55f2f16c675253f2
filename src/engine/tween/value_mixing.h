/*
 * Gives value tweens one set of overloads, so that the same tween code can mix, add and copy
 * numbers, texts, rotations, colours and rectangles. Integers go through long double and come back
 * through Nearest; rectangles and offsets are handled field by field with the simpler overloads.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "base/maths.h"
#include "base/text.h"
#include "engine/ui/rect_offset.h"

// The arithmetic of each kind of value that can be tweened. Mix(a, b, t) is `a` at 0 and `b` at 1 and goes on
// beyond them; Sum(a, b) is the end of a relative tween.

namespace Telvar::engine::mixing {

template <class T>
T Mix(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}

template <class T>
T Sum(const T& a, const T& b) {
    return a + b;
}

/// A long double holds every 64-bit integer.
template <std::integral T>
T Nearest(long double value) {
    using Limits = std::numeric_limits<T>;
    // Clamping comes before the cast, as casting a value that is out of range is undefined.
    return static_cast<T>(std::clamp<long double>(std::round(value), Limits::min(), Limits::max()));
}

template <std::integral T>
T Mix(const T& a, const T& b, float t) {
    // Differences of unsigned values would wrap around in T itself. From 10 to 0 at 1.1 gives -1,
    // which Nearest turns into 0 for an unsigned type.
    return Nearest<T>(Mix<long double>(a, b, t));
}

template <std::integral T>
T Sum(const T& a, const T& b) {
    return Nearest<T>(Sum<long double>(a, b));
}

inline OptionalText Mix(const OptionalText& a, const OptionalText& b, float t) {
    const std::u32string from = ToUtf32(a.value_or("")), to = ToUtf32(b.value_or(""));
    // The new text is typed over the old from the left: "abcd" to "xy" at 0.5 gives "xcd".
    // Counting in UTF-32 keeps the bytes of a code point together.
    const std::size_t typed = Mix<std::size_t>(0, to.size(), Clamp01(t));
    const std::size_t erased = Mix<std::size_t>(0, std::max(from.size(), to.size()), Clamp01(t));
    // substr throws beyond the end, and erased can pass it when the new text is longer.
    return ToUtf8(to.substr(0, typed) + from.substr(std::min(erased, from.size())));
}

inline OptionalText Sum(const OptionalText& a, const OptionalText& b) {
    return a.value_or("") + b.value_or("");
}

inline Quaternion Mix(const Quaternion& a, const Quaternion& b, float t) {
    return Normalized(glm::slerp(Normalized(a), Normalized(b), t));
}

inline Quaternion Sum(const Quaternion& a, const Quaternion& b) {
    return a * b;
}

inline Color Mix(const Color& a, const Color& b, float t) {
    return Color::From(Mix(a.ToVector(), b.ToVector(), t));
}

inline Color Sum(const Color& a, const Color& b) {
    return Color::From(a.ToVector() + b.ToVector());
}

inline Rect Mix(const Rect& a, const Rect& b, float t) {
    return {Mix(a.x, b.x, t), Mix(a.y, b.y, t), Mix(a.width, b.width, t), Mix(a.height, b.height, t)};
}

inline Rect Sum(const Rect& a, const Rect& b) {
    return {a.x + b.x, a.y + b.y, a.width + b.width, a.height + b.height};
}

inline Ref<RectOffset> Mix(const Ref<RectOffset>& a, const Ref<RectOffset>& b, float t) {
    return MakeRef<RectOffset>(Mix(a->left, b->left, t), Mix(a->right, b->right, t), Mix(a->top, b->top, t),
                               Mix(a->bottom, b->bottom, t));
}

inline Ref<RectOffset> Sum(const Ref<RectOffset>& a, const Ref<RectOffset>& b) {
    return MakeRef<RectOffset>(Sum(a->left, b->left), Sum(a->right, b->right), Sum(a->top, b->top),
                               Sum(a->bottom, b->bottom));
}

/// A copy that stays as it is when the original changes.
template <class T>
T Snapshot(const T& value) {
    return value;
}

inline Ref<RectOffset> Snapshot(const Ref<RectOffset>& value) {
    // Copying the Ref alone would share the object, and later changes to it would move the tween's
    // start or end.
    return MakeRef<RectOffset>(*value);
}

}  // namespace Telvar::engine::mixing
