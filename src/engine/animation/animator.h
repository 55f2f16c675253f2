#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animated.h"
#include "engine/animation/animation_state.h"
#include "engine/animation/animator_controller.h"

namespace Telvar::engine {

/// Where an animator is at one moment.
struct AnimatorStateInfo {
    /// The state's name.
    std::string name;
    /// The clip that the state plays.
    Ref<AnimationClip> clip;
    /// The clip's length, in seconds.
    float length = 0;
    float normalizedTime = 0;  ///< Lengths of the clip played since the state was entered.
    /// Whether the clip loops.
    bool loop = false;
};

/// Poses the transforms below it by a controller's state machine, taking at most one transition a frame.
/// Deactivating its object takes it back to the first state and the parameters' initial values.
///
/// Naming a state or a parameter that the controller lacks, or one of another kind, is an ArgumentError.
class Animator final : public Animated {
public:
    static void Describe(Fields<Animator>& fields);

    /// A controller of the same machine keeps the state, its time and the parameters. Another starts anew.
    const Ref<AnimatorController>& Controller() const { return controller_; }
    void SetController(const Ref<AnimatorController>& controller);

    /// How fast the states play: 1 is their own pace.
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = RequireFinite(speed, "speed"); }

    /// Whether the controller has a state of that name.
    bool HasState(std::string_view name) const;
    /// Enters the state at once, `normalizedTime` lengths of its clip in.
    void Play(std::string_view state, float normalizedTime = 0) { CrossFade(state, 0, normalizedTime); }
    /// Fades into the state over `seconds`, starting `normalizedTime` lengths of its clip in.
    void CrossFade(std::string_view state, float seconds, float normalizedTime = 0);

    /// During a fade, the state that fades in. Without a controller, one that has no name.
    AnimatorStateInfo CurrentState() const;
    /// Whether a fade is going on.
    bool IsInTransition() const { return mixer_.IsFading(); }

    /// Whether the controller has a parameter of that name.
    bool HasParameter(std::string_view name) const;
    /// The controller's parameters, with their kinds and initial values.
    std::vector<AnimatorParameter> Parameters() const { return Machine().parameters; }

    /// The value of a float parameter.
    float GetFloat(std::string_view name) const;
    /// The value of an integer parameter.
    int GetInteger(std::string_view name) const;
    /// The value of a bool parameter.
    bool GetBool(std::string_view name) const { return values_[IndexOf(name, ParameterKind::Bool)] != 0; }
    /// Sets a float parameter.
    void SetFloat(std::string_view name, float value) {
        values_[IndexOf(name, ParameterKind::Float)] = value;
    }
    /// Sets an integer parameter.
    void SetInteger(std::string_view name, int value) { values_[IndexOf(name, ParameterKind::Int)] = value; }
    /// Sets a bool parameter.
    void SetBool(std::string_view name, bool value) { values_[IndexOf(name, ParameterKind::Bool)] = value; }
    /// Sets a trigger, until a transition that tests it is taken.
    void SetTrigger(std::string_view name) { values_[IndexOf(name, ParameterKind::Trigger)] = 1; }
    /// Clears a trigger.
    void ResetTrigger(std::string_view name) { values_[IndexOf(name, ParameterKind::Trigger)] = 0; }

private:
    void DisableStep() override;
    void Animate(float seconds) override;
    void Release() override;

    /// Empty without a controller.
    const StateMachine& Machine() const;
    int IndexOf(std::string_view parameter, ParameterKind kind) const;

    void Restart();
    void Enter(int state, float fadeSeconds, float progress);
    float Progress() const;
    bool Holds(const StateMachine::Condition& condition) const;
    bool IsDue(const StateMachine::Transition& transition) const;
    void Take(const StateMachine::Transition& transition);

    Ref<AnimatorController> controller_;
    float speed_ = 1;
    std::vector<double> values_;  ///< Of the machine's parameters.
    int state_ = 0;
    ClipMixer mixer_;  ///< Empty until the first state is entered.
};

}  // namespace Telvar::engine
