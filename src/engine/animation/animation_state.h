#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace Telvar::engine {

/// One object's playback of one clip. Setters refuse numbers that are not finite.
class AnimationState final : public RefCounted {
public:
    WrapMode wrapMode;  ///< What happens at the end of the clip: stop, loop, go back and forth...

    AnimationState(std::string name, AnimationClip& clip);

    const std::string& Name() const { return name_; }  ///< What the animation calls the clip.
    AnimationClip& Clip() const { return *clip_; }     ///< The clip it plays.
    float Length() const { return clip_->Length(); }   ///< The clip's length, in seconds.
    bool IsPlaying() const { return playing_; }        ///< Whether it plays now.

    /// Seconds on the clip's time axis. It goes on counting past the end of a clip that repeats or holds.
    float Time() const { return static_cast<float>(time_); }
    void SetTime(float seconds);

    /// In lengths of the clip. A clip without length is always at its end.
    float NormalizedTime() const { return Length() > 0 ? Time() / Length() : 1; }
    void SetNormalizedTime(float lengths) { SetTime(lengths * Length()); }

    /// Below 0 it plays backwards.
    float Speed() const { return speed_; }
    void SetSpeed(float speed);

private:
    friend class ClipMixer;

    /// Moves on, and appends the events on the way in the order in which they were passed: each at most
    /// once, however many turns the clip takes.
    void Advance(float seconds, std::vector<AnimationEvent>* passed);
    void CollectEvents(double from, std::vector<AnimationEvent>& passed) const;
    void Pose(float weight) const;

    std::string name_;
    Ref<AnimationClip> clip_;
    std::vector<Ref<Transform>> targets_;
    double time_ = 0;
    float speed_ = 1;
    bool playing_ = false;
    bool finished_ = false;  ///< The last Advance took a clip that plays once to its end.
};

/// The states that pose one object: the one that was started last, fading in over those before it.
class ClipMixer {
public:
    /// The state goes on from its time. The others stop once it has faded in.
    void Play(AnimationState& state, Transform& root, float fadeSeconds);

    /// A state that stops is rewound.
    void Stop(AnimationState& state);
    void StopAll() { StopBelow(layers_.size()); }

    /// Null when nothing plays.
    AnimationState* Leading() const { return layers_.empty() ? nullptr : layers_.back().state.Get(); }
    bool IsFading() const { return !layers_.empty() && layers_.back().weight < 1; }

    void WritePose() const;

    /// One frame: moves the states on, writes the pose, and sends the leading state's events to `object`.
    void Run(float seconds, SceneObject& object);

private:
    struct Layer {
        Ref<AnimationState> state;
        float weight;
        float fadeSeconds;
    };

    void StopBelow(std::size_t layer);
    void StopSpentLayers();

    std::vector<Layer> layers_;
};

/// The number itself; an ArgumentError that names it when it is not finite.
float RequireFinite(float number, std::string_view what);

}  // namespace Telvar::engine
