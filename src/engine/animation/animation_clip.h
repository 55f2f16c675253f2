#pragma once

#include <string>
#include <vector>

#include "base/maths.h"
#include "engine/animation/curve.h"
#include "engine/scene/object.h"

namespace Telvar::engine {

/// The keys of one property of one transform.
struct ClipTrack {
    enum class Property { Position, Rotation, Scale };
    enum class Interpolation { Step, Linear, Cubic };

    std::string path;  ///< From the animated object; empty for that object itself.
    Property property = Property::Position;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<float> times;

    /// x, y, z, and w for a rotation. A cubic track has three to a key: in-slope, value, out-slope.
    std::vector<Vector4> values;

    /// Whether it has keys, in order, and values for each. The others need that.
    bool IsSound() const;
    Vector4 Evaluate(float time) const;

    /// Moves the property of `target` that share of the way to its value at that time.
    void Apply(Transform& target, float time, float weight) const;
};

/// When a clip passes `time`, the animated object gets `message` with `text`, as by `SendMessage`; a warning
/// says so when nothing there takes it.
struct AnimationEvent {
    float time = 0;       ///< In seconds from the clip's start.
    std::string message;  ///< The name of the function that the message calls.
    std::string text;     ///< The message's argument.
};

/// Recorded motion of the transforms below an object.
class AnimationClip final : public Object {
public:
    WrapMode wrapMode = WrapMode::Once;  ///< What happens at its end: stop, loop, go back and forth...

    /// Throws FormatError for a track that is not sound.
    AnimationClip(std::string name, std::vector<ClipTrack> tracks);

    /// The time of its last key.
    float Length() const { return length_; }
    const std::vector<ClipTrack>& Tracks() const { return tracks_; }

    /// The events, in the order they were added.
    const std::vector<AnimationEvent>& Events() const { return events_; }
    void AddEvent(AnimationEvent event);     ///< Its time is clamped to the clip.
    void ClearEvents() { events_.clear(); }  ///< Removes every event.

    /// For each track the transform below `root` that it moves; empty where there is none.
    std::vector<Ref<Transform>> FindTargets(Transform& root) const;

    /// Gives the targets that share of the pose at that time.
    void Pose(const std::vector<Ref<Transform>>& targets, float time, float weight = 1) const;

private:
    std::vector<ClipTrack> tracks_;
    std::vector<AnimationEvent> events_;
    float length_ = 0;
};

}  // namespace Telvar::engine
