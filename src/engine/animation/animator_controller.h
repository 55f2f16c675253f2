#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace Telvar::engine {

/// A trigger is a switch that the transition it fires turns off again.
/// What an animator parameter holds: a number, a whole number, a switch, or a trigger that resets once used.
enum class ParameterKind { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;                           ///< What transitions and scripts call it.
    ParameterKind kind = ParameterKind::Float;  ///< What it holds.
    double initial = 0;                         ///< Its value when the animator starts.
};

/// The states of an animator and the ways between them. The first state is the one it starts in.
struct StateMachine {
    struct State {
        std::string name;
        Ref<AnimationClip> clip;  ///< May be empty.
        float speed = 1;
        std::optional<bool> loop;  ///< None: as the clip has it.
    };

    struct Condition {
        enum class Test { Is, IsNot, Above, Below };
        int parameter;
        Test test;
        double value;
    };

    struct Transition {
        std::optional<int> from;  ///< None: from every other state.
        int to;
        float fadeSeconds = 0;
        std::optional<float> exitTime;  ///< Not before this many lengths of the clip have played.
        std::vector<Condition> conditions;
    };

    std::vector<AnimatorParameter> parameters;
    std::vector<State> states;
    std::vector<Transition> transitions;

    std::optional<int> FindState(std::string_view name) const;
    std::optional<int> FindParameter(std::string_view name) const;
};

/// A state machine with its clips, shared by the animators that run it.
class AnimatorController : public Object {
public:
    explicit AnimatorController(StateMachine machine);

    const StateMachine& Machine() const { return *machine_; }

    /// The clip that plays where the machine has one of that name; empty when there is none.
    virtual Ref<AnimationClip> GetClip(std::string_view name) const;

    /// What plays in that state; may be empty.
    virtual Ref<AnimationClip> ClipOf(const StateMachine::State& state) const { return state.clip; }

protected:
    explicit AnimatorController(const AnimatorController* base) : machine_(base->machine_) {}

private:
    std::shared_ptr<const StateMachine> machine_;
};

/// Another controller's machine, with some of its clips replaced.
class OverrideController final : public AnimatorController {
public:
    /// On top of another override controller it starts with a copy of that one's overrides.
    explicit OverrideController(const Ref<AnimatorController>& base);

    /// Replaces the machine's clip of that name from the next entry into its state on; an empty clip undoes
    /// that. Under a name that the machine does not use, the clip is just kept for GetClip.
    void SetClip(std::string name, Ref<AnimationClip> clip);

    Ref<AnimationClip> GetClip(std::string_view name) const override;
    Ref<AnimationClip> ClipOf(const StateMachine::State& state) const override;

private:
    Ref<AnimationClip> FindOverride(std::string_view name) const;

    std::map<std::string, Ref<AnimationClip>, std::less<>> overrides_;
};

}  // namespace Telvar::engine
