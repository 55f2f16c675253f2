/*
 * Evaluates curves made of cubic spans between keys, and maps times beyond the ends back into
 * range. Evaluate relies on keys that are sorted by time with no two at the same time. AddKey
 * keeps that rule, and SetKeys builds its list through it.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <cmath>

#include "base/error.h"
#include "engine/scene/fields.h"

namespace Telvar::engine {

float WrapTime(double time, float length, WrapMode mode) {
    // Written as !(length > 0) so that a NaN length gives 0 too.
    if (!std::isfinite(time) || !(length > 0)) return 0;
    // Rounding down keeps the result from going negative: for time -0.5 and period 2 it is 1.5.
    const auto within = [time](double period) { return time - std::floor(time / period) * period; };
    if (mode == WrapMode::Loop) time = within(length);
    // Folds a period of two lengths: with length 2, time 3 gives 2 - |3 - 2| = 1, on the way back.
    if (mode == WrapMode::PingPong) time = length - std::abs(within(2.0 * length) - length);
    return static_cast<float>(std::clamp<double>(time, 0, length));
}

void CurveKey::Describe(Fields<CurveKey>& fields) {
    fields.Add("time", &CurveKey::time)
        .Add("value", &CurveKey::value)
        .Add("inSlope", &CurveKey::inSlope)
        .Add("outSlope", &CurveKey::outSlope);
}

void Curve::Describe(Fields<Curve>& fields) {
    fields.Add("keys", &Curve::Keys, &Curve::SetKeys).Add("wrapMode", &Curve::wrapMode);
}

Ref<Curve> Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = (endValue - startValue) / (endTime - startTime);
    return MakeRef<Curve>(
        std::vector<CurveKey>{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    const float start = keys_.front().time;
    time = start + WrapTime(static_cast<double>(time) - start, keys_.back().time - start, wrapMode);

    const auto to = std::ranges::upper_bound(keys_, time, {}, &CurveKey::time);
    // No key lies after the time, so it is at the last key. A curve with one key ends here too.
    if (to == keys_.end()) return keys_.back().value;
    // There is a key before `to`, since the wrapped time is never less than the first key's.
    const CurveKey& from = *(to - 1);
    if (!std::isfinite(from.outSlope) || !std::isfinite(to->inSlope)) return from.value;
    const float span = to->time - from.time;
    // Slopes per second become slopes per span. Keys (0, 0) and (2, 4) with slopes of 2 give 4 for
    // both, and time 1 gives 2.
    return Hermite(from.value, from.outSlope * span, to->value, to->inSlope * span,
                   (time - from.time) / span);
}

void Curve::SetKeys(const std::vector<CurveKey>& keys) {
    // Built aside, so a key that is refused leaves the curve as it was. Of keys with equal times,
    // the last one wins.
    Curve sorted;
    for (const CurveKey& key : keys) sorted.AddKey(key);
    keys_ = std::move(sorted.keys_);
}

int Curve::AddKey(const CurveKey& key) {
    // Slopes are not checked, because an infinite one is how a step is written.
    if (!std::isfinite(key.time) || !std::isfinite(key.value)) throw ArgumentError("a key must be finite");
    auto place = std::ranges::lower_bound(keys_, key.time, {}, &CurveKey::time);
    if (place != keys_.end() && place->time == key.time) {
        *place = key;
    } else {
        place = keys_.insert(place, key);
    }
    return static_cast<int>(place - keys_.begin());
}

void Curve::RemoveKey(int index) {
    if (index < 0 || index >= std::ssize(keys_)) throw ArgumentError("the curve has no key {}", index);
    keys_.erase(keys_.begin() + index);
}

}  // namespace Telvar::engine
