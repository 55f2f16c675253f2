#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animated.h"
#include "engine/animation/animation_state.h"

namespace Telvar::engine {

/// Plays clips by name on the transforms below it, one at a time. Disabling it stops them.
class ClipAnimation final : public Animated {
public:
    bool playOnEnable = false;  ///< Starts the default clip.

    static void Describe(Fields<ClipAnimation>& fields);

    /// The clip that the empty name stands for. Setting it adds it under its own name.
    const Ref<AnimationClip>& DefaultClip() const { return defaultClip_; }
    void SetDefaultClip(const Ref<AnimationClip>& clip);

    /// Adds a state, in place of one of the same name. The empty name is the clip's own.
    void AddClip(AnimationClip& clip, std::string_view name = {});
    void RemoveClip(std::string_view name);  ///< Removes the state of that name, if there is one.

    /// Empty when there is no such state.
    Ref<AnimationState> GetState(std::string_view name = {}) const;
    /// In the order they were added.
    const std::vector<Ref<AnimationState>>& States() const { return states_; }

    /// The state goes on from its time, and the others stop. False when there is no such state.
    bool Play(std::string_view name = {}) { return CrossFade(name, 0); }
    /// As Play, blending from what plays over `seconds`.
    bool CrossFade(std::string_view name, float seconds);

    /// These rewind what they stop.
    void Stop(std::string_view name);
    void StopAll() { mixer_.StopAll(); }

    bool IsPlaying() const { return mixer_.Leading() != nullptr; }  ///< Whether any state plays.

    /// Writes the pose now, without waiting for the animation phase.
    void Sample() const { mixer_.WritePose(); }

private:
    /// A state as scenes and clones see it.
    struct Entry;
    std::vector<Entry> Entries() const;
    void SetEntries(const std::vector<Entry>& entries);

    void EnableStep() override;
    void DisableStep() override { StopAll(); }
    void Animate(float seconds) override { mixer_.Run(seconds, Owner()); }
    void Release() override;

    Ref<AnimationClip> defaultClip_;
    std::vector<Ref<AnimationState>> states_;
    ClipMixer mixer_;
};

}  // namespace Telvar::engine
