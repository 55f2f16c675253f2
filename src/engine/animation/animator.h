#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animated.h"
#include "engine/animation/animation_state.h"
#include "engine/animation/animator_controller.h"

namespace Telvar::engine {

/// Where an animator is at one moment.
struct AnimatorStateInfo {
    std::string name;
    Ref<AnimationClip> clip;
    float length = 0;
    float normalizedTime = 0;  ///< Lengths of the clip played since the state was entered.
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

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = RequireFinite(speed, "speed"); }

    bool HasState(std::string_view name) const;
    void Play(std::string_view state, float normalizedTime = 0) { CrossFade(state, 0, normalizedTime); }
    void CrossFade(std::string_view state, float seconds, float normalizedTime = 0);

    /// During a fade, the state that fades in. Without a controller, one that has no name.
    AnimatorStateInfo CurrentState() const;
    bool IsInTransition() const { return mixer_.IsFading(); }

    bool HasParameter(std::string_view name) const;
    std::vector<AnimatorParameter> Parameters() const { return Machine().parameters; }

    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const { return values_[IndexOf(name, ParameterKind::Bool)] != 0; }
    void SetFloat(std::string_view name, float value) {
        values_[IndexOf(name, ParameterKind::Float)] = value;
    }
    void SetInteger(std::string_view name, int value) { values_[IndexOf(name, ParameterKind::Int)] = value; }
    void SetBool(std::string_view name, bool value) { values_[IndexOf(name, ParameterKind::Bool)] = value; }
    void SetTrigger(std::string_view name) { values_[IndexOf(name, ParameterKind::Trigger)] = 1; }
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
