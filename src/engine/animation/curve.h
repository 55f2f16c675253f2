#pragma once

#include <vector>

#include "base/ref.h"
#include "engine/scene/component.h"

namespace Telvar::engine {

/// What a curve or a clip does beyond its ends.
enum class WrapMode {
    Once,  ///< A clip stops; a curve keeps its last value.
    /// Starts again from the beginning.
    Loop,
    /// Runs backwards and forwards in turn.
    PingPong,
    Hold,  ///< A clip goes on playing its last pose.
};

/// The place within 0..length that a time stands for. 0 for a time that is not finite.
float WrapTime(double time, float length, WrapMode mode);

/// The cubic from `from` to `to`, at `t` in 0..1. The slopes are per whole span.
template <class T>
T Hermite(const T& from, const T& fromSlope, const T& to, const T& toSlope, float t) {
    const float rest = 1 - t;
    return (from * (1 + 2 * t) + fromSlope * t) * (rest * rest) +
           (to * (3 - 2 * t) - toSlope * rest) * (t * t);
}

struct CurveKey {
    /// Where the key is, in seconds.
    float time = 0;
    /// The curve's value at the key.
    float value = 0;
    float inSlope = 0;  ///< Per second. An infinite slope on either end makes the span a step.
    /// Per second, leaving the key.
    float outSlope = 0;

    static void Describe(Fields<CurveKey>& fields);
};

/// A value over time: cubic between its keys.
class Curve : public RefCounted {
public:
    /// What it gives before its first key and after its last.
    WrapMode wrapMode = WrapMode::Once;

    /// A curve with no keys, which gives 0 at every time.
    Curve() = default;
    explicit Curve(const std::vector<CurveKey>& keys) { SetKeys(keys); }
    /// A straight line from one time and value to another.
    static Ref<Curve> Linear(float startTime, float startValue, float endTime, float endValue);

    static void Describe(Fields<Curve>& fields);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

    /// In the order of their times.
    const std::vector<CurveKey>& Keys() const { return keys_; }
    void SetKeys(const std::vector<CurveKey>& keys);

    /// Replaces a key of the same time, and gives the index. Time and value must be finite.
    int AddKey(const CurveKey& key);
    /// Removes the key at that index, from 0.
    void RemoveKey(int index);

private:
    std::vector<CurveKey> keys_;
};

}  // namespace Telvar::engine
