/*
 * Keeps a list of named playback states and has a mixer play them. A name is resolved by GetState,
 * where the empty name means the state that plays the default clip. AddClip and RemoveClip keep
 * non-empty names unique, and a state is stopped in the mixer before it leaves the list.
 */
#include "engine/animation/clip_animation.h"

#include <algorithm>

#include "engine/scene/component_type.h"

namespace Telvar::engine {

struct ClipAnimation::Entry {
    std::string name;
    Ref<AnimationClip> clip;
    float speed = 1;
    // None leaves the new state with the wrap mode it was made with.
    std::optional<WrapMode> wrapMode;

    static void Describe(Fields<Entry>& fields) {
        fields.Add("name", &Entry::name)
            .Add("clip", &Entry::clip)
            .Add("speed", &Entry::speed)
            .Add("wrapMode", &Entry::wrapMode);
    }
};

static const RegisterComponent<ClipAnimation> kRegistration;

void ClipAnimation::Describe(Fields<ClipAnimation>& fields) {
    fields.Add("states", &ClipAnimation::Entries, &ClipAnimation::SetEntries)
        .Add("clip", &ClipAnimation::DefaultClip, &ClipAnimation::SetDefaultClip)
        .Add("playOnEnable", &ClipAnimation::playOnEnable);
}

std::vector<ClipAnimation::Entry> ClipAnimation::Entries() const {
    std::vector<Entry> entries;
    for (const auto& state : states_)
        entries.push_back({state->Name(), &state->Clip(), state->Speed(), state->wrapMode});
    return entries;
}

void ClipAnimation::SetEntries(const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) {
        if (!entry.clip) continue;
        AddClip(*entry.clip, entry.name);
        // AddClip has just appended the state, so it is the last one even when it replaced
        // another.
        states_.back()->SetSpeed(entry.speed);
        if (entry.wrapMode) states_.back()->wrapMode = *entry.wrapMode;
    }
}

void ClipAnimation::SetDefaultClip(const Ref<AnimationClip>& clip) {
    defaultClip_ = clip;
    // The default clip must be assigned first, since GetState() compares against it. A state that
    // already plays the clip, under whatever name, is used as it is.
    if (clip && !GetState()) AddClip(*clip);
}

void ClipAnimation::AddClip(AnimationClip& clip, std::string_view name) {
    auto state = MakeRef<AnimationState>(name.empty() ? clip.Name() : std::string(name), clip);
    // An empty name must not reach RemoveClip, which would take it for the default clip's state
    // and remove that.
    if (!state->Name().empty()) RemoveClip(state->Name());
    states_.push_back(std::move(state));
}

void ClipAnimation::RemoveClip(std::string_view name) {
    // Stopping comes first because Stop finds the state through the list. For an unknown name both
    // steps do nothing.
    Stop(name);
    std::erase(states_, GetState(name));
}

Ref<AnimationState> ClipAnimation::GetState(std::string_view name) const {
    const auto found = std::ranges::find_if(states_, [&](const Ref<AnimationState>& state) {
        return name.empty() ? &state->Clip() == defaultClip_.Get() : state->Name() == name;
    });
    return found != states_.end() ? *found : nullptr;
}

bool ClipAnimation::CrossFade(std::string_view name, float seconds) {
    const Ref<AnimationState> state = GetState(name);
    if (state) mixer_.Play(*state, GetTransform(), seconds);
    return bool(state);
}

void ClipAnimation::Stop(std::string_view name) {
    if (const Ref<AnimationState> state = GetState(name)) mixer_.Stop(*state);
}

void ClipAnimation::EnableStep() {
    Animated::EnableStep();
    // Something already playing is left alone. Without a default clip, Play finds no state and
    // nothing starts.
    if (playOnEnable && !IsPlaying()) Play();
}

void ClipAnimation::Release() {
    StopAll();
    states_.clear();
    defaultClip_ = nullptr;
}

}  // namespace Telvar::engine
