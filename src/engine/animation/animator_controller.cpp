/*
 * Looks up states, parameters and clips by name, and lets override controllers replace clips
 * without copying the machine. The machine is fixed at construction and shared by pointer, so its
 * address tells whether two controllers run the same one. An override controller consults its own
 * map first and falls back to the machine's clip.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

namespace Telvar::engine {
namespace {

template <class Named>
std::optional<int> IndexOf(const std::vector<Named>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Named::name);
    return found != items.end() ? std::optional(static_cast<int>(found - items.begin())) : std::nullopt;
}

}  // namespace

std::optional<int> StateMachine::FindState(std::string_view name) const {
    return IndexOf(states, name);
}

std::optional<int> StateMachine::FindParameter(std::string_view name) const {
    return IndexOf(parameters, name);
}

AnimatorController::AnimatorController(StateMachine machine)
    : machine_(std::make_shared<StateMachine>(std::move(machine))) {}

Ref<AnimationClip> AnimatorController::GetClip(std::string_view name) const {
    // Matches the name of the clip, not of the state. The first state with such a clip decides.
    for (const StateMachine::State& state : machine_->states) {
        if (state.clip && state.clip->Name() == name) return state.clip;
    }
    return nullptr;
}

OverrideController::OverrideController(const Ref<AnimatorController>& base) : AnimatorController(&*base) {
    SetName(base->Name());
    // A copy, so overrides set on the base later do not show here.
    if (const auto overriding = base.As<OverrideController>()) overrides_ = overriding->overrides_;
}

void OverrideController::SetClip(std::string name, Ref<AnimationClip> clip) {
    // An empty clip is stored rather than erased; lookups treat it like a missing entry and fall
    // back.
    overrides_.insert_or_assign(std::move(name), std::move(clip));
}

Ref<AnimationClip> OverrideController::FindOverride(std::string_view name) const {
    const auto found = overrides_.find(name);
    return found != overrides_.end() ? found->second : nullptr;
}

Ref<AnimationClip> OverrideController::GetClip(std::string_view name) const {
    const Ref<AnimationClip> clip = FindOverride(name);
    return clip ? clip : AnimatorController::GetClip(name);
}

Ref<AnimationClip> OverrideController::ClipOf(const StateMachine::State& state) const {
    // Keyed by the clip's name, so one override reaches every state that plays that clip. A state
    // without a clip cannot be overridden.
    const Ref<AnimationClip> clip = state.clip ? FindOverride(state.clip->Name()) : nullptr;
    return clip ? clip : state.clip;
}

}  // namespace Telvar::engine
