/*
 * Evaluates the keys of a clip's tracks and writes the results to transforms. The constructor
 * refuses unsound tracks, and evaluation relies on that without checking again. FindTargets
 * resolves the paths ahead of time, and Pose then matches targets to tracks by position.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "base/error.h"
#include "engine/scene/transform.h"

namespace Telvar::engine {
namespace {

// A track keeps w last, while the constructor takes it first.
Quaternion AsRotation(const Vector4& value) {
    return {value.w, value.x, value.y, value.z};
}

}  // namespace

bool ClipTrack::IsSound() const {
    const std::size_t valuesPerKey = interpolation == Interpolation::Cubic ? 3 : 1;
    return !times.empty() && values.size() == times.size() * valuesPerKey &&
           std::ranges::all_of(times, [](float time) { return std::isfinite(time); }) &&
           std::ranges::is_sorted(times);
}

Vector4 ClipTrack::Evaluate(float time) const {
    const bool isCubic = interpolation == Interpolation::Cubic;
    const auto valueOf = [&](std::size_t key) { return values[isCubic ? 3 * key + 1 : key]; };

    // The first key after `time`: with keys at 0, 1 and 2, a time of 1 gives `to` 2 and `from` 1.
    // Times outside the keys take the first or last value. Of keys at the same time the last
    // counts, so `span` below is never zero.
    const std::size_t to = std::ranges::upper_bound(times, time) - times.begin();
    if (to == 0) return valueOf(0);
    const std::size_t from = to - 1;
    if (to == times.size() || interpolation == Interpolation::Step) return valueOf(from);

    const float span = times[to] - times[from];
    const float t = (time - times[from]) / span;
    // Slopes are per second, so they are scaled by the span. The curve leaves `from` by its
    // out-slope and meets `to` by its in-slope.
    if (isCubic)
        return Hermite(valueOf(from), values[3 * from + 2] * span, valueOf(to), values[3 * to] * span, t);
    if (property != Property::Rotation) return Lerp(values[from], values[to], t);
    const Quaternion between = Slerp(AsRotation(values[from]), AsRotation(values[to]), t);
    return {between.x, between.y, between.z, between.w};
}

void ClipTrack::Apply(Transform& target, float time, float weight) const {
    const Vector4 value = Evaluate(time);
    if (property == Property::Rotation) {
        const Quaternion rotation = AsRotation(value);
        // Below full weight it starts from what the target has now, so the order in which clips
        // are applied matters.
        target.SetLocalRotation(weight < 1 ? Slerp(target.LocalRotation(), rotation, weight) : rotation);
        return;
    }
    const Vector3 vector(value);
    if (!IsFinite(vector)) return;
    if (property == Property::Position) {
        target.SetLocalPosition(weight < 1 ? Lerp(target.LocalPosition(), vector, weight) : vector);
    } else {
        target.SetLocalScale(weight < 1 ? Lerp(target.LocalScale(), vector, weight) : vector);
    }
}

AnimationClip::AnimationClip(std::string name, std::vector<ClipTrack> tracks) : tracks_(std::move(tracks)) {
    for (const ClipTrack& track : tracks_) {
        if (!track.IsSound()) throw FormatError("the clip \"{}\" has bad keys for \"{}\"", name, track.path);
        // The keys are sorted and not empty, as IsSound has just checked, so the last is the
        // latest.
        length_ = std::max(length_, track.times.back());
    }
    // Moved last, because the error above still needs the name.
    SetName(std::move(name));
}

void AnimationClip::AddEvent(AnimationEvent event) {
    event.time = WrapTime(event.time, length_, WrapMode::Once);
    events_.push_back(std::move(event));
}

// Keeps a place for a track without a target, so that Pose can use the same index for both.
std::vector<Ref<Transform>> AnimationClip::FindTargets(Transform& root) const {
    std::vector<Ref<Transform>> targets;
    targets.reserve(tracks_.size());
    for (const ClipTrack& track : tracks_)
        targets.push_back(track.path.empty() ? &root : root.Find(track.path));
    return targets;
}

void AnimationClip::Pose(const std::vector<Ref<Transform>>& targets, float time, float weight) const {
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (targets[i]) tracks_[i].Apply(*targets[i], time, weight);
    }
}

}  // namespace Telvar::engine
