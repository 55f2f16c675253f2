/*
 * Runs a controller's state machine and hands the clip of the current state to the mixer, which
 * poses the transforms. Animate drives it: it enters the first state if nothing plays, takes the
 * first transition that is due, then advances the mixer. Script calls and transitions both change
 * state through Enter, while Restart goes back to state 0 and leaves the entry to the next
 * Animate. The numbers in values_ lie in the order of the machine's parameters, so Restart
 * rebuilds them when the machine changes.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "base/error.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace Telvar::engine {
namespace {

const RegisterComponent<Animator> kRegistration;

bool IsBackwards(const AnimationState& playback) {
    return playback.Speed() < 0;
}

}  // namespace

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("controller", &Animator::Controller, &Animator::SetController)
        .Add("speed", &Animator::Speed, &Animator::SetSpeed);
}

const StateMachine& Animator::Machine() const {
    return controller_.Get() ? controller_->Machine() : Immortal<StateMachine>();
}

void Animator::SetController(const Ref<AnimatorController>& controller) {
    // Compared before controller_ is replaced, because Machine() reads it. An override controller
    // shares the machine object of its base, so going from one to the other keeps the state.
    const bool isSameMachine = controller && &controller->Machine() == &Machine();
    controller_ = controller;
    if (!isSameMachine) return Restart();
    const AnimationState* playback = mixer_.Leading();
    // The new controller may give the current state another clip. The state is then entered again
    // without a fade, at the progress it had reached.
    if (playback && controller->ClipOf(Machine().states[state_]).Get() != &playback->Clip()) {
        Enter(state_, 0, Progress());
    }
}

void Animator::Restart() {
    mixer_.StopAll();
    state_ = 0;
    values_.clear();
    for (const AnimatorParameter& parameter : Machine().parameters) values_.push_back(parameter.initial);
}

bool Animator::HasState(std::string_view name) const {
    return Machine().FindState(name).has_value();
}

void Animator::CrossFade(std::string_view state, float seconds, float normalizedTime) {
    const std::optional<int> index = Machine().FindState(state);
    if (!index) throw ArgumentError("the animator of \"{}\" has no state \"{}\"", Name(), state);
    Enter(*index, seconds, normalizedTime);
}

void Animator::Enter(int state, float fadeSeconds, float progress) {
    const StateMachine::State& entered = Machine().states[state];
    Ref<AnimationClip> clip = controller_->ClipOf(entered);
    // A state without a clip plays an empty one, so that the mixer still has a leading playback
    // for Progress to read.
    if (!clip) clip = MakeRef<AnimationClip>("", std::vector<ClipTrack>());

    const auto playback = MakeRef<AnimationState>(entered.name, *clip);
    if (entered.loop) playback->wrapMode = *entered.loop ? WrapMode::Loop : WrapMode::Hold;
    // Hold keeps the last pose where Once would stop. With nothing leading, the next Animate would
    // enter state 0 again.
    if (playback->wrapMode == WrapMode::Once) playback->wrapMode = WrapMode::Hold;
    playback->SetSpeed(entered.speed);
    // Needs the speed set above, since IsBackwards reads it. At speed -1 a progress of 0.25
    // becomes the normalized time 0.75.
    playback->SetNormalizedTime(IsBackwards(*playback) ? 1 - progress : progress);
    mixer_.Play(*playback, GetTransform(), fadeSeconds);
    state_ = state;
}

// Turns the clip's time back into progress since entry, the reverse of the flip in Enter: at speed
// -1 the normalized time 0.75 gives 0.25. The mixer must have a leading playback.
float Animator::Progress() const {
    const AnimationState& playback = *mixer_.Leading();
    const bool countsDown = IsBackwards(playback) && playback.Length() > 0;
    return countsDown ? 1 - playback.NormalizedTime() : playback.NormalizedTime();
}

AnimatorStateInfo Animator::CurrentState() const {
    if (Machine().states.empty()) return {};
    const StateMachine::State& state = Machine().states[state_];
    const AnimationState* playback = mixer_.Leading();
    // The playing clip goes first, since an override set after the entry does not affect it yet. A
    // state without a clip asks the controller instead, so the empty clip made in Enter is not
    // reported.
    const Ref<AnimationClip> clip = playback && state.clip ? &playback->Clip() : controller_->ClipOf(state);
    return {state.name, clip, clip ? clip->Length() : 0, playback ? Progress() : 0,
            state.loop.value_or(clip && clip->wrapMode == WrapMode::Loop)};
}

bool Animator::HasParameter(std::string_view name) const {
    return Machine().FindParameter(name).has_value();
}

int Animator::IndexOf(std::string_view parameter, ParameterKind kind) const {
    const std::optional<int> index = Machine().FindParameter(parameter);
    if (!index || Machine().parameters[*index].kind != kind) {
        throw ArgumentError("the animator of \"{}\" has no parameter \"{}\" of that kind", Name(), parameter);
    }
    return *index;
}

float Animator::GetFloat(std::string_view name) const {
    return static_cast<float>(values_[IndexOf(name, ParameterKind::Float)]);
}

int Animator::GetInteger(std::string_view name) const {
    return Truncate(values_[IndexOf(name, ParameterKind::Int)]);
}

bool Animator::Holds(const StateMachine::Condition& condition) const {
    using Test = StateMachine::Condition::Test;
    // Every kind is held as a double, with bools and triggers as 0 or 1, so one comparison serves
    // them all.
    const double value = values_[condition.parameter];
    switch (condition.test) {
        case Test::Is: return value == condition.value;
        case Test::IsNot: return value != condition.value;
        case Test::Above: return value > condition.value;
        case Test::Below: return value < condition.value;
    }
    return false;
}

bool Animator::IsDue(const StateMachine::Transition& transition) const {
    // Without `from`, the target state itself is left out, or the transition would enter it anew
    // each frame while its conditions hold. With `from`, a state may lead back to itself. An empty
    // condition list counts as met.
    return (transition.from ? *transition.from == state_ : transition.to != state_) &&
           (!transition.exitTime || Progress() >= *transition.exitTime) &&
           std::ranges::all_of(transition.conditions, [this](const auto& each) { return Holds(each); });
}

void Animator::Take(const StateMachine::Transition& transition) {
    // Only the triggers that this transition tests are used up; others stay set for later
    // transitions.
    for (const StateMachine::Condition& condition : transition.conditions) {
        if (Machine().parameters[condition.parameter].kind == ParameterKind::Trigger)
            values_[condition.parameter] = 0;
    }
    Enter(transition.to, transition.fadeSeconds, 0);
}

void Animator::Animate(float seconds) {
    if (!controller_ || Machine().states.empty()) return;
    // Must come before the search for transitions, because an exit time makes IsDue call Progress.
    if (!mixer_.Leading()) Enter(0, 0, 0);
    const auto& transitions = Machine().transitions;
    // The machine's order is the priority: of several transitions due at once, the first is taken.
    const auto due = std::ranges::find_if(transitions, [this](const auto& each) { return IsDue(each); });
    if (due != transitions.end()) Take(*due);
    mixer_.Run(seconds * speed_, Owner());
}

void Animator::DisableStep() {
    // Disabling just the component keeps the state and the parameters.
    if (!Owner().IsActiveInHierarchy()) Restart();
}

void Animator::Release() {
    // Dropped first, so that Restart sees the empty machine and leaves no values behind.
    controller_ = nullptr;
    Restart();
}

}  // namespace Telvar::engine
